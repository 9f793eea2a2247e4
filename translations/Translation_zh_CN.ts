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
    <message id="videodetail_title">
        <source>Video detail</source>
        <translation>视频详情</translation>
    </message>
    <message id="videodetail_empty">
        <source>Play a channel or a video to see what it is about here.</source>
        <translation>播放频道或视频后，可在此查看它的详情。</translation>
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
    <message id="insertuidandpas">
        <source>Please enter your e-mail address and password.</source>
        <translation>请输入电子邮箱和密码。</translation>
    </message>
    <message id="passwordsixchar">
        <source>The password needs at least 6 characters.</source>
        <translation>密码至少需要 6 个字符。</translation>
    </message>
    <message id="emailisrequired">
        <source>Please enter your e-mail address.</source>
        <translation>请输入电子邮箱。</translation>
    </message>
    <message id="invalidemailformat">
        <source>That e-mail address does not look right.</source>
        <translation>电子邮箱格式不正确。</translation>
    </message>
    <message id="nameisrequired">
        <source>Please enter your name.</source>
        <translation>请输入您的姓名。</translation>
    </message>
    <message id="mobilenoisrequired">
        <source>Please enter your mobile number.</source>
        <translation>请输入手机号码。</translation>
    </message>
    <message id="passwordisrequired">
        <source>Please enter a password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message id="newpasswordrequired">
        <source>Please enter a new password.</source>
        <translation>请输入新密码。</translation>
    </message>
    <message id="oldpasswordrequired">
        <source>Please enter your current password.</source>
        <translation>请输入当前密码。</translation>
    </message>
    <message id="invalidandretypepassword">
        <source>The two passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message id="checkyouremail">
        <source>Please check your e-mail for the link to reset your password.</source>
        <translation>请查收邮件，通过其中的链接重设密码。</translation>
    </message>
    <message id="acc_title_login">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="acc_title_signup">
        <source>Create your account</source>
        <translation>创建账户</translation>
    </message>
    <message id="acc_title_forget">
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message id="acc_title_resend">
        <source>Activation e-mail</source>
        <translation>激活邮件</translation>
    </message>
    <message id="acc_title_profile">
        <source>Your account</source>
        <translation>我的账户</translation>
    </message>
    <message id="acc_title_edit">
        <source>Edit profile</source>
        <translation>编辑资料</translation>
    </message>
    <message id="acc_title_relogin">
        <source>Sign in again</source>
        <translation>重新登录</translation>
    </message>
    <message id="acc_sub_login">
        <source>Watch live channels and films on every screen.</source>
        <translation>在每一块屏幕上观看直播频道和电影。</translation>
    </message>
    <message id="acc_sub_signup">
        <source>It takes a minute. We will send you an e-mail to confirm it.</source>
        <translation>只需一分钟。我们会发送邮件请您确认。</translation>
    </message>
    <message id="acc_sub_forget">
        <source>Enter your e-mail address and we will send you a link to reset it.</source>
        <translation>输入电子邮箱，我们会发送重设密码的链接。</translation>
    </message>
    <message id="acc_sub_small_login">
        <source>Sign in to go on.</source>
        <translation>登录后继续。</translation>
    </message>
    <message id="acc_email">
        <source>E-mail</source>
        <translation>电子邮箱</translation>
    </message>
    <message id="acc_name">
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message id="acc_mobile">
        <source>Mobile number</source>
        <translation>手机号码</translation>
    </message>
    <message id="acc_password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="acc_retype_password">
        <source>Repeat password</source>
        <translation>再次输入密码</translation>
    </message>
    <message id="acc_old_password">
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message id="acc_new_password">
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message id="acc_retype_new_password">
        <source>Repeat new password</source>
        <translation>再次输入新密码</translation>
    </message>
    <message id="acc_sign_in">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="acc_create_account">
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
    <message id="acc_send_reset">
        <source>Send reset link</source>
        <translation>发送重设链接</translation>
    </message>
    <message id="acc_resend_verification">
        <source>Send activation e-mail again</source>
        <translation>重新发送激活邮件</translation>
    </message>
    <message id="acc_forgot_password">
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message id="acc_to_signup">
        <source>New here? Create an account</source>
        <translation>新用户？创建账户</translation>
    </message>
    <message id="acc_to_resend">
        <source>Activation e-mail</source>
        <translation>激活邮件</translation>
    </message>
    <message id="acc_back_to_login">
        <source>Back to sign in</source>
        <translation>返回登录</translation>
    </message>
    <message id="acc_edit_profile">
        <source>Edit profile</source>
        <translation>编辑资料</translation>
    </message>
    <message id="acc_save_name">
        <source>Save name</source>
        <translation>保存姓名</translation>
    </message>
    <message id="acc_save_profile">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="acc_change_password">
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message id="acc_logout">
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message id="acc_groups">
        <source>My groups</source>
        <translation>我的群组</translation>
    </message>
    <message id="acc_transactions">
        <source>Transactions</source>
        <translation>消费记录</translation>
    </message>
    <message id="acc_no_history">
        <source>Nothing watched yet. What you watch shows up here.</source>
        <translation>还没有观看记录。您观看的内容会显示在这里。</translation>
    </message>
    <message id="acc_no_groups">
        <source>No groups to show.</source>
        <translation>暂无群组。</translation>
    </message>
    <message id="acc_no_transactions">
        <source>No transactions yet.</source>
        <translation>暂无消费记录。</translation>
    </message>
    <message id="acc_display">
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message id="acc_font_size">
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message id="acc_icon_size">
        <source>Icon size</source>
        <translation>图标大小</translation>
    </message>
    <message id="acc_click_sound">
        <source>Click sound</source>
        <translation>点击音效</translation>
    </message>
    <message id="acc_language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="acc_video_format">
        <source>Video format</source>
        <translation>视频格式</translation>
    </message>
    <message id="acc_video_format_note">
        <source>Low uses less data and battery.</source>
        <translation>选择“Low”可节省流量和电量。</translation>
    </message>
    <message id="acc_apply">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="acc_about_1">
        <source>Zelvo brings live television and films on demand to your phone and tablet.</source>
        <translation>Zelvo 把电视直播和点播电影带到您的手机和平板上。</translation>
    </message>
    <message id="acc_about_2">
        <source>Watch a second channel in a small window, follow the schedule and chat with other viewers.</source>
        <translation>在小窗口观看第二个频道，查看节目表，与其他观众聊天。</translation>
    </message>
    <message id="acc_about_3">
        <source>Your subscription and your account work on every device you sign in on.</source>
        <translation>您的订阅和账户在所有登录的设备上通用。</translation>
    </message>
    <message id="acc_about_4">
        <source>Questions? Write to the help desk from the account page.</source>
        <translation>有疑问？请在账户页面联系客服。</translation>
    </message>
    <message id="acc_tutorial">
        <source>Getting started</source>
        <translation>入门</translation>
    </message>
    <message id="acc_tutorial_intro">
        <source>Tap the picture to show the control bar; tap it again to hide it.</source>
        <translation>点击画面显示控制栏，再次点击隐藏。</translation>
    </message>
    <message id="acc_tutorial_power">
        <source>On a slow connection or a small device, low-power mode asks for lighter streams.</source>
        <translation>在网络较慢或设备较小时，低功耗模式会请求更轻量的视频流。</translation>
    </message>
    <message id="acc_low_power_on">
        <source>Low-power mode is on.</source>
        <translation>低功耗模式已开启。</translation>
    </message>
    <message id="acc_low_power_off">
        <source>Low-power mode is off.</source>
        <translation>低功耗模式已关闭。</translation>
    </message>
    <message id="acc_low_power_switch_on">
        <source>Turn on</source>
        <translation>开启</translation>
    </message>
    <message id="acc_low_power_switch_off">
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message id="acc_linko">
        <source>Zelvo Linko</source>
        <translation>Zelvo Linko</translation>
    </message>
    <message id="acc_linko_message">
        <source>Linko plays what you choose on your phone on the television beside you.</source>
        <translation>Linko 会把您在手机上选择的节目投放到身边的电视上。</translation>
    </message>
    <message id="acc_linko_1">
        <source>Both devices need to be on the same network.</source>
        <translation>两台设备需要连接到同一网络。</translation>
    </message>
    <message id="acc_linko_2">
        <source>Choose a channel and tap Play on the television's device.</source>
        <translation>选择频道，然后在电视所连设备上点击播放。</translation>
    </message>
    <message id="acc_feedback">
        <source>Feedback</source>
        <translation>意见反馈</translation>
    </message>
    <message id="acc_feedback_intro">
        <source>We would like to hear from you.</source>
        <translation>我们期待您的意见。</translation>
    </message>
    <message id="acc_feedback_1">
        <source>Tell us what you like and what we could do better.</source>
        <translation>告诉我们您喜欢什么，以及我们可以改进什么。</translation>
    </message>
    <message id="acc_feedback_2">
        <source>Write to feedback@zelvo.test.</source>
        <translation>请写信至 feedback@zelvo.test。</translation>
    </message>
    <message id="cannotconnecttoserver">
        <source>Cannot connect to the server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message id="activefor">
        <source>Active for %1 day</source>
        <translation>有效期 %1 天</translation>
    </message>
    <message id="activefordays">
        <source>Active for %1 days</source>
        <translation>有效期 %1 天</translation>
    </message>
    <message id="subscribe">
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message id="unsubscribe">
        <source>Unsubscribe</source>
        <translation>取消订阅</translation>
    </message>
    <message id="paymenttype">
        <source>Choose a payment method</source>
        <translation>请选择付款方式</translation>
    </message>
    <message id="billing_logout">
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message id="billing_pay">
        <source>Pay</source>
        <translation>付款</translation>
    </message>
    <message id="billing_buy">
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message id="billing_save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="billing_heading_plans">
        <source>Choose your plan</source>
        <translation>选择您的套餐</translation>
    </message>
    <message id="billing_heading_video">
        <source>Buy this video</source>
        <translation>购买此视频</translation>
    </message>
    <message id="billing_heading_packages">
        <source>Channel packages</source>
        <translation>频道套餐</translation>
    </message>
    <message id="billing_heading_payments">
        <source>Payment methods</source>
        <translation>付款方式</translation>
    </message>
    <message id="card_title">
        <source>Title</source>
        <translation>称谓</translation>
    </message>
    <message id="card_firstname">
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message id="card_lastname">
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message id="card_number">
        <source>Card number</source>
        <translation>卡号</translation>
    </message>
    <message id="card_expmonth">
        <source>Expiry month</source>
        <translation>有效期（月）</translation>
    </message>
    <message id="card_expyear">
        <source>Expiry year</source>
        <translation>有效期（年）</translation>
    </message>
    <message id="card_securitycode">
        <source>Security code</source>
        <translation>安全码</translation>
    </message>
    <message id="card_addrline1">
        <source>Address line 1</source>
        <translation>地址第一行</translation>
    </message>
    <message id="card_addrline2">
        <source>Address line 2</source>
        <translation>地址第二行</translation>
    </message>
    <message id="card_town">
        <source>Town</source>
        <translation>城市</translation>
    </message>
    <message id="card_postcode">
        <source>Postcode</source>
        <translation>邮政编码</translation>
    </message>
    <message id="card_phone">
        <source>Phone</source>
        <translation>电话</translation>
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
    <message id="vod_newvideos">
        <source>New Videos</source>
        <translation>最新视频</translation>
    </message>
    <message id="vod_pleasewait">
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message id="vod_novideos">
        <source>%1 : Video not available</source>
        <translation>%1：暂无视频</translation>
    </message>
    <message id="vod_searchresult">
        <source>Search result </source>
        <translation>搜索结果</translation>
    </message>
    <message id="vod_searchcount">
        <source>Search result : %1</source>
        <translation>搜索结果：%1</translation>
    </message>
    <message id="vod_searchnotfound">
        <source>Search result : Not Found</source>
        <translation>搜索结果：未找到</translation>
    </message>
    <message id="vod_greeting">
        <source>Hi, %1</source>
        <translation>您好，%1</translation>
    </message>
    <message id="vod_nocomments">
        <source>No comments yet. Be the first to write one.</source>
        <translation>还没有评论，快来写下第一条吧。</translation>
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
    <message id="tryagain">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="messenger_signedout">
        <source>Log in to chat with your friends here.</source>
        <translation>登录后即可在此与好友聊天。</translation>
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
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="public">
        <source>Public</source>
        <translation>公共</translation>
    </message>
    <message id="addfriend">
        <source>Add friend</source>
        <translation>添加好友</translation>
    </message>
    <message id="require">
        <source>Requests</source>
        <translation>好友请求</translation>
    </message>
    <message id="invitetojoingroup">
        <source>invites you to join</source>
        <translation>邀请您加入</translation>
    </message>
    <message id="wantstobeyourfriend">
        <source>wants to be your friend</source>
        <translation>想加您为好友</translation>
    </message>
    <message id="friend">
        <source>Friend</source>
        <translation>好友</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="unabletosendmessge">
        <source>Unable to send the message.</source>
        <translation>无法发送消息。</translation>
    </message>
    <message id="unabletoopencamera">
        <source>Unable to open the camera.</source>
        <translation>无法打开相机。</translation>
    </message>
    <message id="unabletoopengallery">
        <source>Unable to open the gallery.</source>
        <translation>无法打开相册。</translation>
    </message>
    <message id="uploading">
        <source>Uploading the photo…</source>
        <translation>正在上传照片…</translation>
    </message>
    <message id="unabletouploadimage">
        <source>Unable to upload the photo</source>
        <translation>无法上传照片</translation>
    </message>
    <message id="uploadingaudio">
        <source>Uploading the voice message…</source>
        <translation>正在上传语音消息…</translation>
    </message>
    <message id="unabletouploadaudio">
        <source>Unable to upload the voice message.</source>
        <translation>无法上传语音消息。</translation>
    </message>
    <message id="messenger_requests">
        <source>Requests</source>
        <translation>请求</translation>
    </message>
    <message id="messenger_search_prompt">
        <source>Name or e-mail</source>
        <translation>姓名或电子邮件</translation>
    </message>
    <message id="messenger_group_title">
        <source>Group name</source>
        <translation>群组名称</translation>
    </message>
    <message id="messenger_group_desc">
        <source>Group description</source>
        <translation>群组简介</translation>
    </message>
    <message id="messenger_nofriend">
        <source>Nothing here yet.</source>
        <translation>这里还没有内容。</translation>
    </message>
    <message id="messenger_creategroup">
        <source>New group</source>
        <translation>新建群组</translation>
    </message>
    <message id="messenger_back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="messenger_invitemembers">
        <source>Invite friends</source>
        <translation>邀请好友</translation>
    </message>
    <message id="messenger_invite">
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message id="messenger_search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="messenger_create">
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message id="messenger_update">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="messenger_chat">
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message id="messenger_remove">
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message id="messenger_grouphome">
        <source>Group</source>
        <translation>群组</translation>
    </message>
    <message id="messenger_accept">
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message id="messenger_ignore">
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message id="messenger_message_prompt">
        <source>Write a message</source>
        <translation>输入消息</translation>
    </message>
    <message id="messenger_send">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="messenger_camera">
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message id="messenger_gallery">
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message id="messenger_recordvideo">
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message id="messenger_videogallery">
        <source>Videos</source>
        <translation>视频库</translation>
    </message>
    <message id="messenger_recordaudio">
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message id="messenger_audiofile">
        <source>Audio file</source>
        <translation>音频文件</translation>
    </message>
    <message id="messenger_record">
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message id="messenger_stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="messenger_takephoto">
        <source>Take photo</source>
        <translation>拍照</translation>
    </message>
    <message id="messenger_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="messenger_pictures">
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message id="messenger_nopictures">
        <source>No pictures yet</source>
        <translation>还没有图片</translation>
    </message>
</context>
</TS>
