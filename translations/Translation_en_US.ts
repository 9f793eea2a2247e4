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
    <message id="httprequesterror">
        <source>Could not reach the service. Please check your connection and try again.</source>
        <translation>Could not reach the service. Please check your connection and try again.</translation>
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
    <message id="login">
        <source>Log in</source>
        <translation>Log in</translation>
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
</context>
</TS>
