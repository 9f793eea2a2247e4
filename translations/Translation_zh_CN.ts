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
    <message id="httprequesterror">
        <source>Could not reach the service. Check the connection and try again.</source>
        <translation>无法连接到服务，请检查网络后重试。</translation>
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
    <message id="subscription">
        <source>Subscription</source>
        <translation>订阅</translation>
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
</context>
</TS>
