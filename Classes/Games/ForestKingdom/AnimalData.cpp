#include "Classes/Games/ForestKingdom/AnimalData.h"

#include "engine/core/Files.h"

#include <cmath>
#include <cstdlib>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace FORESETKINGDOM {
namespace {

/// The state's allocator: every block is counted against the cap, and a request past it fails as out of memory.
struct Budget {
    std::size_t used = 0;
    std::size_t cap = 0;
};

void* allocate(void* userData, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& budget = *static_cast<Budget*>(userData);
    // Lua passes the type of a new block in oldSize.
    const std::size_t held = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        budget.used -= held;
        return nullptr;
    }
    if (newSize > held && budget.used - held + newSize > budget.cap) return nullptr;
    void* moved = std::realloc(block, newSize);
    if (moved) budget.used = budget.used - held + newSize;
    return moved;
}

constexpr int kHookEvery = 1000;

/// The step budget, kept in the state's extra space.
std::uint64_t*& stepsLeft(lua_State* state) {
    return *static_cast<std::uint64_t**>(lua_getextraspace(state));
}

void countSteps(lua_State* state, lua_Debug*) {
    std::uint64_t& left = *stepsLeft(state);
    if (left <= kHookEvery) {
        left = 0;
        // From now on every instruction fails, so that a script that catches the error cannot run on: the next
        // instruction after its pcall fails again, up to the outermost call.
        lua_sethook(state, countSteps, LUA_MASKCOUNT, 1);
        luaL_error(state, "the script ran too long");
        return;
    }
    left -= kHookEvery;
}

/// The libraries the script may use, and what goes from them: every way to load code or reach the outside.
void openSandbox(lua_State* state) {
    luaL_requiref(state, "_G", luaopen_base, 1);
    luaL_requiref(state, LUA_STRLIBNAME, luaopen_string, 1);
    luaL_requiref(state, LUA_TABLIBNAME, luaopen_table, 1);
    luaL_requiref(state, LUA_MATHLIBNAME, luaopen_math, 1);
    lua_pop(state, 4);
    lua_rawgeti(state, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    for (const char* name : {"dofile", "loadfile", "load", "require", "loadstring"}) {
        lua_pushnil(state);
        lua_setfield(state, -2, name);
    }
    lua_getfield(state, -1, LUA_STRLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    lua_pop(state, 2);
}

/// The value at `key` of the table on top, by raw access.
int rawField(lua_State* state, const char* key) {
    lua_pushstring(state, key);
    return lua_rawget(state, -2);
}

bool numberField(lua_State* state, const char* key, double& out) {
    const bool number = rawField(state, key) == LUA_TNUMBER;
    if (number) out = lua_tonumber(state, -1);
    lua_pop(state, 1);
    return number;
}

void textField(lua_State* state, const char* key, std::string& out) {
    if (rawField(state, key) == LUA_TSTRING) {
        std::size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        out.assign(text, length);
    }
    lua_pop(state, 1);
}

bool clip(double start, double end) {
    return std::isfinite(start) && std::isfinite(end) && end > start;
}

/// The record of the table on top, or nothing when it has no usable kind, frame rate or clips.
bool readRecord(lua_State* state, AnimalData& record) {
    double kind = -1;
    if (!numberField(state, "kind", kind) || !(kind >= 0 && kind <= 3) || kind != std::floor(kind)) return false;
    record.kind = static_cast<std::int32_t>(kind);
    textField(state, "file", record.file);
    textField(state, "texture_0", record.texture0);
    textField(state, "texture_1", record.texture1);
    textField(state, "animate", record.animate);
    numberField(state, "frameRate", record.frameRate);
    numberField(state, "standby_start", record.standbyStart);
    numberField(state, "standby_end", record.standbyEnd);
    numberField(state, "spins_start", record.spinsStart);
    numberField(state, "spins_end", record.spinsEnd);
    numberField(state, "dance_start", record.danceStart);
    numberField(state, "dance_end", record.danceEnd);
    return std::isfinite(record.frameRate) && record.frameRate > 0 && clip(record.standbyStart, record.standbyEnd) &&
           clip(record.spinsStart, record.spinsEnd) && clip(record.danceStart, record.danceEnd);
}

struct Job {
    std::string_view source;
    std::string_view chunkName;
    AnimalTable* animals;
};

/// Runs in the protected call: load as text, run, read the table. Any error unwinds to the call.
int runAndRead(lua_State* state) {
    const Job& job = *static_cast<const Job*>(lua_touserdata(state, 1));
    const std::string name(job.chunkName);
    if (luaL_loadbufferx(state, job.source.data(), job.source.size(), name.c_str(), "t") != LUA_OK)
        return lua_error(state);
    lua_call(state, 0, 0);
    lua_rawgeti(state, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    if (rawField(state, "animal_datas") != LUA_TTABLE) return luaL_error(state, "no table animal_datas");
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        if (lua_type(state, -1) == LUA_TTABLE) {
            AnimalData record;
            if (readRecord(state, record)) job.animals->emplace(record.kind, std::move(record));
        }
        lua_pop(state, 1);
    }
    return 0;
}

} // namespace

AnimalDataResult parseAnimalData(std::string_view source, std::string_view chunkName, const AnimalDataLimits& limits) {
    AnimalDataResult result;
    Budget budget{.cap = limits.memoryBytes};
    lua_State* state = lua_newstate(allocate, &budget);
    if (state == nullptr) {
        result.error = "no memory for the script";
        return result;
    }
    std::uint64_t steps = limits.instructions;
    stepsLeft(state) = &steps;
    lua_sethook(state, countSteps, LUA_MASKCOUNT, kHookEvery);
    AnimalTable animals;
    Job job{source, chunkName, &animals};
    lua_pushcfunction(state, [](lua_State* inner) {
        openSandbox(inner);
        return runAndRead(inner);
    });
    lua_pushlightuserdata(state, &job);
    if (lua_pcall(state, 1, 0, 0) != LUA_OK) {
        const char* message = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : nullptr;
        result.error = message ? message : "the script failed";
    } else {
        result.animals = std::move(animals);
    }
    lua_close(state);
    return result;
}

AnimalTable loadAnimalData(std::string_view name) {
    const auto source = engine::files().read(name);
    if (!source) return {};
    AnimalDataResult result = parseAnimalData(*source, name);
    if (!result.error.empty()) engine::files().reportMissing(name, result.error);
    return std::move(result.animals);
}

} // namespace FORESETKINGDOM
