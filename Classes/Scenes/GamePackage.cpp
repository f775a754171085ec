#include "Classes/Scenes/GamePackage.h"

namespace {

/// A package that ships with the client: nothing to download.
class ShippedGamePackage final : public IGamePackage {
public:
    bool isLocalManifestLoaded() const override { return true; }
    int state() const override { return kStateUpToDate; }
    void checkUpdate() override {
        if (m_listener) m_listener({.code = PackageEvent::UpToDate});
    }
    void update() override {}
    void setListener(Listener listener) override { m_listener = std::move(listener); }

private:
    Listener m_listener;
};

GamePackageFactory& factory() {
    static GamePackageFactory installed;
    return installed;
}

} // namespace

void setGamePackageFactory(GamePackageFactory made) {
    factory() = std::move(made);
}

std::unique_ptr<IGamePackage> makeGamePackage(const std::string& manifest, const std::filesystem::path& storage) {
    if (factory()) return factory()(manifest, storage);
    return std::make_unique<ShippedGamePackage>();
}
