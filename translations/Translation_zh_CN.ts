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
    <message id="httprequesterror">
        <source>Could not reach the service. Please check your connection and try again.</source>
        <translation>无法连接到服务，请检查网络后重试。</translation>
    </message>
    <message id="notavailable">
        <source>Not available</source>
        <translation>暂无内容</translation>
    </message>
    <message id="onhttperror">
        <source>The list could not be loaded.</source>
        <translation>列表加载失败。</translation>
    </message>
    <message id="related">
        <source>More like this</source>
        <translation>相关推荐</translation>
    </message>
    <message id="episode">
        <source>Episodes</source>
        <translation>剧集</translation>
    </message>
    <message id="vodtitle">
        <source>Movies &amp; Shows</source>
        <translation>影视点播</translation>
    </message>
    <message id="vodsearch">
        <source>Search titles</source>
        <translation>搜索片名</translation>
    </message>
    <message id="searchfailed">
        <source>Search result : the search failed. Please try again.</source>
        <translation>搜索结果：搜索失败，请重试。</translation>
    </message>
    <message id="login">
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message id="logout">
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message id="playnow">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>预告片</translation>
    </message>
    <message id="photos">
        <source>Photos</source>
        <translation>剧照</translation>
    </message>
    <message id="morephotos">
        <source>All photos</source>
        <translation>全部剧照</translation>
    </message>
    <message id="comments">
        <source>Comments</source>
        <translation>评论</translation>
    </message>
    <message id="writecomment">
        <source>Write a comment</source>
        <translation>写评论</translation>
    </message>
    <message id="submit">
        <source>Post</source>
        <translation>发表</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>节目分类</translation>
    </message>
    <message id="todayschedule">
        <source>Today</source>
        <translation>今日节目</translation>
    </message>
    <message id="buyvideo">
        <source>Buy this video</source>
        <translation>购买此视频</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message id="buyprice">
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message id="buyconfirmpassword">
        <source>Enter your account password to confirm the purchase.</source>
        <translation>请输入账户密码以确认购买。</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
</TS>
