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
        <source>Could not reach the service. Check the connection and try again.</source>
        <translation>Could not reach the service. Check the connection and try again.</translation>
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
    <message id="subscription">
        <source>Subscription</source>
        <translation>Subscription</translation>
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
</context>
</TS>
