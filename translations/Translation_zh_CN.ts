<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="pleasewait">
        <source>Please wait…</source>
        <translation>请稍候…</translation>
    </message>
    <message id="progresstimeout">
        <source>The request timed out. Please try again later.</source>
        <translation>请求超时，请稍后再试。</translation>
    </message>
    <message id="quitconfirmation">
        <source>Do you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message id="kit_close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="kit_ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="kit_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="kb_done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="kb_send">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="kb_space">
        <source>space</source>
        <translation>空格</translation>
    </message>
    <message id="kb_prompt">
        <source>Type here</source>
        <translation>在此输入</translation>
    </message>
    <message id="kb_pinyin">
        <source>Pinyin</source>
        <translation>拼音</translation>
    </message>
    <message id="kb_nomatch">
        <source>No match</source>
        <translation>无匹配</translation>
    </message>
    <message id="programnotavailablenexton">
        <source>This programme is not on air. Next on at </source>
        <translation>该节目暂未播出。下一档节目开始于 </translation>
    </message>
    <message id="programnotavailablenow">
        <source>Nothing is on air on this channel right now.</source>
        <translation>本频道当前没有节目播出。</translation>
    </message>
    <message id="httprequesterror">
        <source>Unable to reach the server. Please check your connection.</source>
        <translation>无法连接服务器，请检查网络连接。</translation>
    </message>
    <message id="areyousure">
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message id="unabletoremovefriend">
        <source>Unable to remove this friend.</source>
        <translation>无法删除该好友。</translation>
    </message>
    <message id="unabletoreplyinvitation">
        <source>Unable to answer this invitation.</source>
        <translation>无法回复该邀请。</translation>
    </message>
</context>
</TS>
