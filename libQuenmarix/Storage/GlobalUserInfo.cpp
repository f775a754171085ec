#include "libQuenmarix/Storage/GlobalUserInfo.h"

CGlobalUserInfo::CGlobalUserInfo() {
    // Each list starts with one empty element; the pages empty them before they ask.
    tasks.emplace_back();
    ranking.emplace_back();
    scoreGoods.emplace_back();
    m_pGlobalUserInfo = this;
}

CGlobalUserInfo::~CGlobalUserInfo() {
    if (m_pGlobalUserInfo == this) m_pGlobalUserInfo = nullptr;
}

void CGlobalUserInfo::ResetUserInfoData() {
    faceId = 0;
    gender = 0;
    keptLogonValue = 0;
    userId = 0;
    gameId = 0;
    experience = 0;
    charm = 0;
    account.clear();
    nickName.clear();
    dynamicPassword.clear();
    passwordDigest.clear();
    memberOrder = 0;
    keptLogonWords = {};
    fullName.clear();
    phone.clear();
    qq.clear();
    email.clear();
    address.clear();
    alipay.clear();
}
