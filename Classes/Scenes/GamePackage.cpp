#include "Classes/Scenes/GamePackage.h"

#include "engine/net/ResourceUpdater.h"

namespace {

/// A game's package kept by the engine's resource updater.
class UpdaterPackage final : public IGamePackage {
public:
    UpdaterPackage(const std::string& manifest, const std::filesystem::path& storage)
        : m_updater(engine::ResourceUpdater::create(manifest, storage)) {
        m_updater->addListener(m_owner, [this](const engine::UpdaterEvent& event, engine::ResourceUpdater&) {
            if (m_listener)
                m_listener({.code = static_cast<PackageEvent>(event.code),
                            .assetId = event.assetId,
                            .percent = event.percent});
        });
    }

    bool isLocalManifestLoaded() const override { return m_updater->isLocalManifestLoaded(); }
    int state() const override { return static_cast<int>(m_updater->state()); }
    void checkUpdate() override { m_updater->checkUpdate(); }
    void update() override { m_updater->update(); }
    void setListener(Listener listener) override { m_listener = std::move(listener); }

private:
    engine::Owner m_owner;
    engine::Ref<engine::ResourceUpdater> m_updater;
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
    return std::make_unique<UpdaterPackage>(manifest, storage);
}
