#include "libQuenmarix/Storage/CMUserDefault.h"

#include "engine/core/Settings.h"

#include <cstdio>

CMUserDefault* CMUserDefault::getInstance() {
    static CMUserDefault instance;
    return &instance;
}

std::string CMUserDefault::joinKey(std::string_view userKey, std::string_view key) {
    return fmt::format("{}_{}", userKey, key);
}

bool CMUserDefault::getBoolForKey(std::string_view userKey, std::string_view key, bool fallback) const {
    return engine::settings().get(joinKey(userKey, key)).asBool(fallback);
}

int CMUserDefault::getIntegerForKey(std::string_view userKey, std::string_view key, int fallback) const {
    return engine::settings().get(joinKey(userKey, key)).asInt(fallback);
}

float CMUserDefault::getFloatForKey(std::string_view userKey, std::string_view key, float fallback) const {
    return static_cast<float>(getDoubleForKey(userKey, key, fallback));
}

double CMUserDefault::getDoubleForKey(std::string_view userKey, std::string_view key, double fallback) const {
    const std::string text = engine::settings().get(joinKey(userKey, key)).asString(fmt::format("{:f}", fallback));
    double value = 0;
    return std::sscanf(text.c_str(), "%lf", &value) == 1 ? value : fallback;
}

std::string CMUserDefault::getStringForKey(std::string_view userKey, std::string_view key,
                                           std::string_view fallback) const {
    return engine::settings().get(joinKey(userKey, key)).asString(fallback);
}

void CMUserDefault::setValueForKey(std::string_view userKey, std::string_view key, std::string_view text) {
    engine::settings().set(joinKey(userKey, key), std::string(text));
    engine::settings().flush();
}

void CMUserDefault::setIntegerForKey(std::string_view userKey, std::string_view key, int value) {
    setValueForKey(userKey, key, fmt::format("{}", value));
}

void CMUserDefault::setBoolForKey(std::string_view userKey, std::string_view key, bool value) {
    setValueForKey(userKey, key, value ? "1" : "0");
}

void CMUserDefault::setFloatForKey(std::string_view userKey, std::string_view key, float value) {
    setValueForKey(userKey, key, fmt::format("{:f}", value));
}

void CMUserDefault::setDoubleForKey(std::string_view userKey, std::string_view key, double value) {
    setValueForKey(userKey, key, fmt::format("{:f}", value));
}

void CMUserDefault::setStringForKey(std::string_view userKey, std::string_view key, std::string_view text) {
    setValueForKey(userKey, key, text);
}
