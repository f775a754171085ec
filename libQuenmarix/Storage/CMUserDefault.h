#pragma once

#include <string>
#include <string_view>

/// One value per user and key in the player's stored settings, under the key userKey + "_" + key. Every value is
/// written as text; numbers are read back from that text.
class CMUserDefault {
public:
    static CMUserDefault* getInstance();
    static void destroyInstance() {}

    bool getBoolForKey(std::string_view userKey, std::string_view key, bool fallback = false) const;
    int getIntegerForKey(std::string_view userKey, std::string_view key, int fallback = 0) const;
    float getFloatForKey(std::string_view userKey, std::string_view key, float fallback = 0) const;
    double getDoubleForKey(std::string_view userKey, std::string_view key, double fallback = 0) const;
    std::string getStringForKey(std::string_view userKey, std::string_view key, std::string_view fallback = {}) const;

    void setValueForKey(std::string_view userKey, std::string_view key, std::string_view text);
    void setIntegerForKey(std::string_view userKey, std::string_view key, int value);
    void setBoolForKey(std::string_view userKey, std::string_view key, bool value);
    void setFloatForKey(std::string_view userKey, std::string_view key, float value);
    void setDoubleForKey(std::string_view userKey, std::string_view key, double value);
    void setStringForKey(std::string_view userKey, std::string_view key, std::string_view text);

    static std::string joinKey(std::string_view userKey, std::string_view key);
};
