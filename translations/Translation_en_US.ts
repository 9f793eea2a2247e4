<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="pleasewait">
        <source>Please wait…</source>
        <translation>Please wait…</translation>
    </message>
    <message id="progresstimeout">
        <source>The request timed out. Please try again later.</source>
        <translation>The request timed out. Please try again later.</translation>
    </message>
    <message id="quitconfirmation">
        <source>Do you want to quit?</source>
        <translation>Do you want to quit?</translation>
    </message>
    <message id="kit_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="kit_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="kit_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="kb_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="kb_send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="kb_space">
        <source>space</source>
        <translation>space</translation>
    </message>
    <message id="kb_prompt">
        <source>Type here</source>
        <translation>Type here</translation>
    </message>
    <message id="kb_pinyin">
        <source>Pinyin</source>
        <translation>Pinyin</translation>
    </message>
    <message id="kb_nomatch">
        <source>No match</source>
        <translation>No match</translation>
    </message>
    <message id="programnotavailablenexton">
        <source>This programme is not on air. Next on at </source>
        <translation>This programme is not on air. Next on at </translation>
    </message>
    <message id="programnotavailablenow">
        <source>Nothing is on air on this channel right now.</source>
        <translation>Nothing is on air on this channel right now.</translation>
    </message>
    <message id="connecting">
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message id="connected">
        <source>Connected. Starting the stream…</source>
        <translation>Connected. Starting the stream…</translation>
    </message>
    <message id="failed">
        <source>Could not connect to the media server.</source>
        <translation>Could not connect to the media server.</translation>
    </message>
    <message id="closed">
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message id="networkchange">
        <source>network changed</source>
        <translation>network changed</translation>
    </message>
    <message id="streamnotfound">
        <source>This stream is not available right now.</source>
        <translation>This stream is not available right now.</translation>
    </message>
    <message id="playing">
        <source>playing</source>
        <translation>playing</translation>
    </message>
    <message id="buffering">
        <source>buffering</source>
        <translation>buffering</translation>
    </message>
    <message id="ready">
        <source>ready</source>
        <translation>ready</translation>
    </message>
    <message id="pause">
        <source>paused</source>
        <translation>paused</translation>
    </message>
    <message id="stop">
        <source>stopped</source>
        <translation>stopped</translation>
    </message>
    <message id="badsignal">
        <source>weak signal</source>
        <translation>weak signal</translation>
    </message>
    <message id="replay">
        <source>That was the last one. Play it all again?</source>
        <translation>That was the last one. Play it all again?</translation>
    </message>
    <message id="replay_yes">
        <source>Play again</source>
        <translation>Play again</translation>
    </message>
    <message id="replay_no">
        <source>No, thanks</source>
        <translation>No, thanks</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message id="autoresolution">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message id="chat_title">
        <source>Live chat</source>
        <translation>Live chat</translation>
    </message>
    <message id="chat_empty">
        <source>No messages yet. Say hello!</source>
        <translation>No messages yet. Say hello!</translation>
    </message>
    <message id="chat_send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="pleaselogin">
        <source>Please log in to join the chat.</source>
        <translation>Please log in to join the chat.</translation>
    </message>
    <message id="pleaseselectchannel">
        <source>Please choose a channel first.</source>
        <translation>Please choose a channel first.</translation>
    </message>
    <message id="chatnotavailabelforvod">
        <source>Chat is only open on live channels.</source>
        <translation>Chat is only open on live channels.</translation>
    </message>
    <message id="usermenu_title">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="login">
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="activity">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Subscription</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="menulist_title">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="menu_play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="menu_pip">
        <source>Picture in picture</source>
        <translation>Picture in picture</translation>
    </message>
    <message id="menu_schedule">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="menu_videos">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="menu_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="menu_empty">
        <source>No channels to show.</source>
        <translation>No channels to show.</translation>
    </message>
    <message id="menu_error">
        <source>The channels could not be loaded.</source>
        <translation>The channels could not be loaded.</translation>
    </message>
    <message id="detail_title">
        <source>Now playing</source>
        <translation>Now playing</translation>
    </message>
    <message id="detail_empty">
        <source>Nothing is playing.</source>
        <translation>Nothing is playing.</translation>
    </message>
    <message id="videodetail_title">
        <source>Video detail</source>
        <translation>Video detail</translation>
    </message>
    <message id="videodetail_empty">
        <source>Play a channel or a video to see what it is about here.</source>
        <translation>Play a channel or a video to see what it is about here.</translation>
    </message>
    <message id="schedule_title">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="schedule_empty">
        <source>No programmes listed.</source>
        <translation>No programmes listed.</translation>
    </message>
    <message id="schedule_entries_empty">
        <source>Choose a day to see its programmes.</source>
        <translation>Choose a day to see its programmes.</translation>
    </message>
    <message id="chat_prompt">
        <source>Write a message…</source>
        <translation>Write a message…</translation>
    </message>
    <message id="httprequesterror">
        <source>Unable to reach the server. Please check your connection.</source>
        <translation>Unable to reach the server. Please check your connection.</translation>
    </message>
    <message id="areyousure">
        <source>Are you sure?</source>
        <translation>Are you sure?</translation>
    </message>
    <message id="unabletoremovefriend">
        <source>Unable to remove this friend.</source>
        <translation>Unable to remove this friend.</translation>
    </message>
    <message id="unabletoreplyinvitation">
        <source>Unable to answer this invitation.</source>
        <translation>Unable to answer this invitation.</translation>
    </message>
    <message id="insertuidandpas">
        <source>Please enter your e-mail address and password.</source>
        <translation>Please enter your e-mail address and password.</translation>
    </message>
    <message id="passwordsixchar">
        <source>The password needs at least 6 characters.</source>
        <translation>The password needs at least 6 characters.</translation>
    </message>
    <message id="emailisrequired">
        <source>Please enter your e-mail address.</source>
        <translation>Please enter your e-mail address.</translation>
    </message>
    <message id="invalidemailformat">
        <source>That e-mail address does not look right.</source>
        <translation>That e-mail address does not look right.</translation>
    </message>
    <message id="nameisrequired">
        <source>Please enter your name.</source>
        <translation>Please enter your name.</translation>
    </message>
    <message id="mobilenoisrequired">
        <source>Please enter your mobile number.</source>
        <translation>Please enter your mobile number.</translation>
    </message>
    <message id="passwordisrequired">
        <source>Please enter a password.</source>
        <translation>Please enter a password.</translation>
    </message>
    <message id="newpasswordrequired">
        <source>Please enter a new password.</source>
        <translation>Please enter a new password.</translation>
    </message>
    <message id="oldpasswordrequired">
        <source>Please enter your current password.</source>
        <translation>Please enter your current password.</translation>
    </message>
    <message id="invalidandretypepassword">
        <source>The two passwords do not match.</source>
        <translation>The two passwords do not match.</translation>
    </message>
    <message id="checkyouremail">
        <source>Please check your e-mail for the link to reset your password.</source>
        <translation>Please check your e-mail for the link to reset your password.</translation>
    </message>
    <message id="acc_title_login">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="acc_title_signup">
        <source>Create your account</source>
        <translation>Create your account</translation>
    </message>
    <message id="acc_title_forget">
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message id="acc_title_resend">
        <source>Activation e-mail</source>
        <translation>Activation e-mail</translation>
    </message>
    <message id="acc_title_profile">
        <source>Your account</source>
        <translation>Your account</translation>
    </message>
    <message id="acc_title_edit">
        <source>Edit profile</source>
        <translation>Edit profile</translation>
    </message>
    <message id="acc_title_relogin">
        <source>Sign in again</source>
        <translation>Sign in again</translation>
    </message>
    <message id="acc_sub_login">
        <source>Watch live channels and films on every screen.</source>
        <translation>Watch live channels and films on every screen.</translation>
    </message>
    <message id="acc_sub_signup">
        <source>It takes a minute. We will send you an e-mail to confirm it.</source>
        <translation>It takes a minute. We will send you an e-mail to confirm it.</translation>
    </message>
    <message id="acc_sub_forget">
        <source>Enter your e-mail address and we will send you a link to reset it.</source>
        <translation>Enter your e-mail address and we will send you a link to reset it.</translation>
    </message>
    <message id="acc_sub_small_login">
        <source>Sign in to go on.</source>
        <translation>Sign in to go on.</translation>
    </message>
    <message id="acc_email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="acc_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="acc_mobile">
        <source>Mobile number</source>
        <translation>Mobile number</translation>
    </message>
    <message id="acc_password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="acc_retype_password">
        <source>Repeat password</source>
        <translation>Repeat password</translation>
    </message>
    <message id="acc_old_password">
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message id="acc_new_password">
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message id="acc_retype_new_password">
        <source>Repeat new password</source>
        <translation>Repeat new password</translation>
    </message>
    <message id="acc_sign_in">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="acc_create_account">
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message id="acc_send_reset">
        <source>Send reset link</source>
        <translation>Send reset link</translation>
    </message>
    <message id="acc_resend_verification">
        <source>Send activation e-mail again</source>
        <translation>Send activation e-mail again</translation>
    </message>
    <message id="acc_forgot_password">
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message id="acc_to_signup">
        <source>New here? Create an account</source>
        <translation>New here? Create an account</translation>
    </message>
    <message id="acc_to_resend">
        <source>Activation e-mail</source>
        <translation>Activation e-mail</translation>
    </message>
    <message id="acc_back_to_login">
        <source>Back to sign in</source>
        <translation>Back to sign in</translation>
    </message>
    <message id="acc_edit_profile">
        <source>Edit profile</source>
        <translation>Edit profile</translation>
    </message>
    <message id="acc_save_name">
        <source>Save name</source>
        <translation>Save name</translation>
    </message>
    <message id="acc_save_profile">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="acc_change_password">
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message id="acc_logout">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="acc_groups">
        <source>My groups</source>
        <translation>My groups</translation>
    </message>
    <message id="acc_transactions">
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message id="acc_no_history">
        <source>Nothing watched yet. What you watch shows up here.</source>
        <translation>Nothing watched yet. What you watch shows up here.</translation>
    </message>
    <message id="acc_no_groups">
        <source>No groups to show.</source>
        <translation>No groups to show.</translation>
    </message>
    <message id="acc_no_transactions">
        <source>No transactions yet.</source>
        <translation>No transactions yet.</translation>
    </message>
    <message id="acc_display">
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message id="acc_font_size">
        <source>Text size</source>
        <translation>Text size</translation>
    </message>
    <message id="acc_icon_size">
        <source>Icon size</source>
        <translation>Icon size</translation>
    </message>
    <message id="acc_click_sound">
        <source>Click sound</source>
        <translation>Click sound</translation>
    </message>
    <message id="acc_language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="acc_video_format">
        <source>Video format</source>
        <translation>Video format</translation>
    </message>
    <message id="acc_video_format_note">
        <source>Low uses less data and battery.</source>
        <translation>Low uses less data and battery.</translation>
    </message>
    <message id="acc_apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="acc_about_1">
        <source>Zelvo brings live television and films on demand to your phone and tablet.</source>
        <translation>Zelvo brings live television and films on demand to your phone and tablet.</translation>
    </message>
    <message id="acc_about_2">
        <source>Watch a second channel in a small window, follow the schedule and chat with other viewers.</source>
        <translation>Watch a second channel in a small window, follow the schedule and chat with other viewers.</translation>
    </message>
    <message id="acc_about_3">
        <source>Your subscription and your account work on every device you sign in on.</source>
        <translation>Your subscription and your account work on every device you sign in on.</translation>
    </message>
    <message id="acc_about_4">
        <source>Questions? Write to the help desk from the account page.</source>
        <translation>Questions? Write to the help desk from the account page.</translation>
    </message>
    <message id="acc_tutorial">
        <source>Getting started</source>
        <translation>Getting started</translation>
    </message>
    <message id="acc_tutorial_intro">
        <source>Tap the picture to show the control bar; tap it again to hide it.</source>
        <translation>Tap the picture to show the control bar; tap it again to hide it.</translation>
    </message>
    <message id="acc_tutorial_power">
        <source>On a slow connection or a small device, low-power mode asks for lighter streams.</source>
        <translation>On a slow connection or a small device, low-power mode asks for lighter streams.</translation>
    </message>
    <message id="acc_low_power_on">
        <source>Low-power mode is on.</source>
        <translation>Low-power mode is on.</translation>
    </message>
    <message id="acc_low_power_off">
        <source>Low-power mode is off.</source>
        <translation>Low-power mode is off.</translation>
    </message>
    <message id="acc_low_power_switch_on">
        <source>Turn on</source>
        <translation>Turn on</translation>
    </message>
    <message id="acc_low_power_switch_off">
        <source>Turn off</source>
        <translation>Turn off</translation>
    </message>
    <message id="acc_linko">
        <source>Zelvo Linko</source>
        <translation>Zelvo Linko</translation>
    </message>
    <message id="acc_linko_message">
        <source>Linko plays what you choose on your phone on the television beside you.</source>
        <translation>Linko plays what you choose on your phone on the television beside you.</translation>
    </message>
    <message id="acc_linko_1">
        <source>Both devices need to be on the same network.</source>
        <translation>Both devices need to be on the same network.</translation>
    </message>
    <message id="acc_linko_2">
        <source>Choose a channel and tap Play on the television's device.</source>
        <translation>Choose a channel and tap Play on the television's device.</translation>
    </message>
    <message id="acc_feedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="acc_feedback_intro">
        <source>We would like to hear from you.</source>
        <translation>We would like to hear from you.</translation>
    </message>
    <message id="acc_feedback_1">
        <source>Tell us what you like and what we could do better.</source>
        <translation>Tell us what you like and what we could do better.</translation>
    </message>
    <message id="acc_feedback_2">
        <source>Write to feedback@zelvo.test.</source>
        <translation>Write to feedback@zelvo.test.</translation>
    </message>
    <message id="cannotconnecttoserver">
        <source>Cannot connect to the server.</source>
        <translation>Cannot connect to the server.</translation>
    </message>
    <message id="activefor">
        <source>Active for %1 day</source>
        <translation>Active for %1 day</translation>
    </message>
    <message id="activefordays">
        <source>Active for %1 days</source>
        <translation>Active for %1 days</translation>
    </message>
    <message id="subscribe">
        <source>Subscribe</source>
        <translation>Subscribe</translation>
    </message>
    <message id="unsubscribe">
        <source>Unsubscribe</source>
        <translation>Unsubscribe</translation>
    </message>
    <message id="paymenttype">
        <source>Choose a payment method</source>
        <translation>Choose a payment method</translation>
    </message>
    <message id="billing_logout">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="billing_pay">
        <source>Pay</source>
        <translation>Pay</translation>
    </message>
    <message id="billing_buy">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="billing_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="billing_heading_plans">
        <source>Choose your plan</source>
        <translation>Choose your plan</translation>
    </message>
    <message id="billing_heading_video">
        <source>Buy this video</source>
        <translation>Buy this video</translation>
    </message>
    <message id="billing_heading_packages">
        <source>Channel packages</source>
        <translation>Channel packages</translation>
    </message>
    <message id="billing_heading_payments">
        <source>Payment methods</source>
        <translation>Payment methods</translation>
    </message>
    <message id="card_title">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="card_firstname">
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message id="card_lastname">
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message id="card_number">
        <source>Card number</source>
        <translation>Card number</translation>
    </message>
    <message id="card_expmonth">
        <source>Expiry month</source>
        <translation>Expiry month</translation>
    </message>
    <message id="card_expyear">
        <source>Expiry year</source>
        <translation>Expiry year</translation>
    </message>
    <message id="card_securitycode">
        <source>Security code</source>
        <translation>Security code</translation>
    </message>
    <message id="card_addrline1">
        <source>Address line 1</source>
        <translation>Address line 1</translation>
    </message>
    <message id="card_addrline2">
        <source>Address line 2</source>
        <translation>Address line 2</translation>
    </message>
    <message id="card_town">
        <source>Town</source>
        <translation>Town</translation>
    </message>
    <message id="card_postcode">
        <source>Postcode</source>
        <translation>Postcode</translation>
    </message>
    <message id="card_phone">
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message id="notavailable">
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message id="onhttperror">
        <source>The list could not be loaded.</source>
        <translation>The list could not be loaded.</translation>
    </message>
    <message id="related">
        <source>More like this</source>
        <translation>More like this</translation>
    </message>
    <message id="episode">
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message id="vodtitle">
        <source>Movies &amp; Shows</source>
        <translation>Movies &amp; Shows</translation>
    </message>
    <message id="vodsearch">
        <source>Search titles</source>
        <translation>Search titles</translation>
    </message>
    <message id="searchfailed">
        <source>Search result : the search failed. Please try again.</source>
        <translation>Search result : the search failed. Please try again.</translation>
    </message>
    <message id="vod_newvideos">
        <source>New Videos</source>
        <translation>New Videos</translation>
    </message>
    <message id="vod_pleasewait">
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message id="vod_novideos">
        <source>%1 : Video not available</source>
        <translation>%1 : Video not available</translation>
    </message>
    <message id="vod_searchresult">
        <source>Search result </source>
        <translation>Search result </translation>
    </message>
    <message id="vod_searchcount">
        <source>Search result : %1</source>
        <translation>Search result : %1</translation>
    </message>
    <message id="vod_searchnotfound">
        <source>Search result : Not Found</source>
        <translation>Search result : Not Found</translation>
    </message>
    <message id="vod_greeting">
        <source>Hi, %1</source>
        <translation>Hi, %1</translation>
    </message>
    <message id="vod_nocomments">
        <source>No comments yet. Be the first to write one.</source>
        <translation>No comments yet. Be the first to write one.</translation>
    </message>
    <message id="logout">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="playnow">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="photos">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="morephotos">
        <source>All photos</source>
        <translation>All photos</translation>
    </message>
    <message id="comments">
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message id="writecomment">
        <source>Write a comment</source>
        <translation>Write a comment</translation>
    </message>
    <message id="submit">
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programmes</translation>
    </message>
    <message id="todayschedule">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="buyvideo">
        <source>Buy this video</source>
        <translation>Buy this video</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="buyprice">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="buyconfirmpassword">
        <source>Enter your account password to confirm the purchase.</source>
        <translation>Enter your account password to confirm the purchase.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="tryagain">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="messenger_signedout">
        <source>Log in to chat with your friends here.</source>
        <translation>Log in to chat with your friends here.</translation>
    </message>
    <message id="unalbetologintochatserver">
        <source>Unable to log in to the chat server</source>
        <translation>Unable to log in to the chat server</translation>
    </message>
    <message id="browserclose">
        <source>Close the page</source>
        <translation>Close the page</translation>
    </message>
    <message id="catalogue">
        <source>Video on demand</source>
        <translation>Video on demand</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="public">
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message id="addfriend">
        <source>Add friend</source>
        <translation>Add friend</translation>
    </message>
    <message id="require">
        <source>Requests</source>
        <translation>Requests</translation>
    </message>
    <message id="invitetojoingroup">
        <source>invites you to join</source>
        <translation>invites you to join</translation>
    </message>
    <message id="wantstobeyourfriend">
        <source>wants to be your friend</source>
        <translation>wants to be your friend</translation>
    </message>
    <message id="friend">
        <source>Friend</source>
        <translation>Friend</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="unabletosendmessge">
        <source>Unable to send the message.</source>
        <translation>Unable to send the message.</translation>
    </message>
    <message id="unabletoopencamera">
        <source>Unable to open the camera.</source>
        <translation>Unable to open the camera.</translation>
    </message>
    <message id="unabletoopengallery">
        <source>Unable to open the gallery.</source>
        <translation>Unable to open the gallery.</translation>
    </message>
    <message id="uploading">
        <source>Uploading the photo…</source>
        <translation>Uploading the photo…</translation>
    </message>
    <message id="unabletouploadimage">
        <source>Unable to upload the photo</source>
        <translation>Unable to upload the photo</translation>
    </message>
    <message id="uploadingaudio">
        <source>Uploading the voice message…</source>
        <translation>Uploading the voice message…</translation>
    </message>
    <message id="unabletouploadaudio">
        <source>Unable to upload the voice message.</source>
        <translation>Unable to upload the voice message.</translation>
    </message>
    <message id="messenger_requests">
        <source>Requests</source>
        <translation>Requests</translation>
    </message>
    <message id="messenger_search_prompt">
        <source>Name or e-mail</source>
        <translation>Name or e-mail</translation>
    </message>
    <message id="messenger_group_title">
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message id="messenger_group_desc">
        <source>Group description</source>
        <translation>Group description</translation>
    </message>
    <message id="messenger_nofriend">
        <source>Nothing here yet.</source>
        <translation>Nothing here yet.</translation>
    </message>
    <message id="messenger_creategroup">
        <source>New group</source>
        <translation>New group</translation>
    </message>
    <message id="messenger_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="messenger_invitemembers">
        <source>Invite friends</source>
        <translation>Invite friends</translation>
    </message>
    <message id="messenger_invite">
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message id="messenger_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="messenger_create">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="messenger_update">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="messenger_chat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="messenger_remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="messenger_grouphome">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="messenger_accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="messenger_ignore">
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message id="messenger_message_prompt">
        <source>Write a message</source>
        <translation>Write a message</translation>
    </message>
    <message id="messenger_send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="messenger_camera">
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message id="messenger_gallery">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="messenger_recordvideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="messenger_videogallery">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="messenger_recordaudio">
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message id="messenger_audiofile">
        <source>Audio file</source>
        <translation>Audio file</translation>
    </message>
    <message id="messenger_record">
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message id="messenger_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="messenger_takephoto">
        <source>Take photo</source>
        <translation>Take photo</translation>
    </message>
    <message id="messenger_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="messenger_pictures">
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message id="messenger_nopictures">
        <source>No pictures yet</source>
        <translation>No pictures yet</translation>
    </message>
</context>
</TS>
