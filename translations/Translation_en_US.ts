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
</context>
</TS>
