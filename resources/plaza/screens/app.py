"""What the application reads at start-up: the sharing platforms' settings. The keys ship empty; an operator who has
accounts with the platforms fills them in."""

SHARE_SETTINGS = """<?xml version="1.0" encoding="utf-8"?>
<DevInfor>
    <ShareSDK androidAppKey=""/>
    <SinaWeibo AppKey="" AppSecret="" RedirectUrl=""/>
    <QQ AppId="" AppKey=""/>
    <QZone AppId="" AppKey=""/>
    <Wechat AppId="" AppSecret=""/>
    <WechatMoments AppId="" AppSecret=""/>
</DevInfor>
"""


def declare(pack):
    pack.file("ShareSDK.xml", SHARE_SETTINGS)
