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
    <message id="connecting">
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message id="connected">
        <source>Connected. Starting the stream…</source>
        <translation>已连接，正在开始播放…</translation>
    </message>
    <message id="failed">
        <source>Could not connect to the media server.</source>
        <translation>无法连接到媒体服务器。</translation>
    </message>
    <message id="closed">
        <source>closed</source>
        <translation>已断开</translation>
    </message>
    <message id="networkchange">
        <source>network changed</source>
        <translation>网络已切换</translation>
    </message>
    <message id="streamnotfound">
        <source>This stream is not available right now.</source>
        <translation>此节目暂时无法播放。</translation>
    </message>
    <message id="playing">
        <source>playing</source>
        <translation>播放中</translation>
    </message>
    <message id="buffering">
        <source>buffering</source>
        <translation>缓冲中</translation>
    </message>
    <message id="ready">
        <source>ready</source>
        <translation>就绪</translation>
    </message>
    <message id="pause">
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="stop">
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="badsignal">
        <source>weak signal</source>
        <translation>信号较弱</translation>
    </message>
    <message id="replay">
        <source>That was the last one. Play it all again?</source>
        <translation>已播放完毕，要从头再播一次吗？</translation>
    </message>
    <message id="replay_yes">
        <source>Play again</source>
        <translation>重新播放</translation>
    </message>
    <message id="replay_no">
        <source>No, thanks</source>
        <translation>不用了</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>清晰度</translation>
    </message>
    <message id="autoresolution">
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>切换方式</translation>
    </message>
    <message id="chat_title">
        <source>Live chat</source>
        <translation>直播聊天</translation>
    </message>
    <message id="chat_empty">
        <source>No messages yet. Say hello!</source>
        <translation>还没有消息，来打个招呼吧！</translation>
    </message>
    <message id="chat_send">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="pleaselogin">
        <source>Please log in to join the chat.</source>
        <translation>请先登录再参与聊天。</translation>
    </message>
    <message id="pleaseselectchannel">
        <source>Please choose a channel first.</source>
        <translation>请先选择一个频道。</translation>
    </message>
    <message id="chatnotavailabelforvod">
        <source>Chat is only open on live channels.</source>
        <translation>聊天仅在直播频道开放。</translation>
    </message>
    <message id="usermenu_title">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="login">
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message id="activity">
        <source>Activity</source>
        <translation>观看记录</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>订阅</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="menulist_title">
        <source>Channels</source>
        <translation>频道</translation>
    </message>
    <message id="menu_play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="menu_pip">
        <source>Picture in picture</source>
        <translation>画中画</translation>
    </message>
    <message id="menu_schedule">
        <source>Schedule</source>
        <translation>节目单</translation>
    </message>
    <message id="menu_videos">
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message id="menu_open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="menu_empty">
        <source>No channels to show.</source>
        <translation>暂无频道。</translation>
    </message>
    <message id="menu_error">
        <source>The channels could not be loaded.</source>
        <translation>无法加载频道。</translation>
    </message>
    <message id="detail_title">
        <source>Now playing</source>
        <translation>正在播放</translation>
    </message>
    <message id="detail_empty">
        <source>Nothing is playing.</source>
        <translation>当前没有播放内容。</translation>
    </message>
    <message id="schedule_title">
        <source>Schedule</source>
        <translation>节目单</translation>
    </message>
    <message id="schedule_empty">
        <source>No programmes listed.</source>
        <translation>暂无节目。</translation>
    </message>
    <message id="schedule_entries_empty">
        <source>Choose a day to see its programmes.</source>
        <translation>选择一天查看节目。</translation>
    </message>
    <message id="chat_prompt">
        <source>Write a message…</source>
        <translation>输入消息…</translation>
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
