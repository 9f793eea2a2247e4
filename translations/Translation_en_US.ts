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
    <message id="httprequesterror">
        <source>Could not reach the service. Check the connection and try again.</source>
        <translation>Could not reach the service. Check the connection and try again.</translation>
    </message>
    <message id="tryagain">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="connecting">
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message id="pleaseselectchannel">
        <source>Please select a channel.</source>
        <translation>Please select a channel.</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message id="stop">
        <source>Stopped</source>
        <translation>Stopped</translation>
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
</context>
</TS>
