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
