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
    <message id="httprequesterror">
        <source>Could not reach the service. Check the connection and try again.</source>
        <translation>无法连接到服务，请检查网络后重试。</translation>
    </message>
    <message id="tryagain">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="connecting">
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message id="pleaseselectchannel">
        <source>Please select a channel.</source>
        <translation>请选择一个频道。</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message id="stop">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="unalbetologintochatserver">
        <source>Unable to log in to the chat server</source>
        <translation>无法登录聊天服务器</translation>
    </message>
    <message id="browserclose">
        <source>Close the page</source>
        <translation>关闭网页</translation>
    </message>
    <message id="catalogue">
        <source>Video on demand</source>
        <translation>点播</translation>
    </message>
</context>
</TS>
