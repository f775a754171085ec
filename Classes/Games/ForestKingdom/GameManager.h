#pragma once

#include "Classes/Games/ForestKingdom/AnimalData.h"
#include "Classes/Games/ForestKingdom/ForestSound.h"
#include "Classes/Games/ForestKingdom/Messages.h"
#include "Classes/Games/ForestKingdom/RoundState.h"
#include "engine/scene/Layer.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Sprite3D.h"

#include <array>
#include <optional>
#include <random>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace FORESETKINGDOM {

/// One animal of the ring, or of mode 2's carousel: a 3D node holding the kind's model, with its standby, spin and
/// dance loops. A kind the animal data lack is an empty node with no model and no clips.
class C3DAnimal : public engine::Node3D {
public:
    static engine::Ref<C3DAnimal> create(const AnimalTable& animals, std::int32_t kind);

    void setState(enC3DAnimalStatus state);
    enC3DAnimalStatus state() const { return m_state; }
    std::int32_t kind() const { return m_kind; }
    engine::Sprite3D* body() const { return m_body; }

private:
    engine::Sprite3D* m_body = nullptr;
    std::array<engine::Ref<engine::Action>, 3> m_loops;
    enC3DAnimalStatus m_state = kStandby;
    std::int32_t m_kind = 0;
};

/// One of the 24 bases about the pointer: its model in one of the three colours, with a number label over it that
/// stays hidden until a number is shown.
class C3DColorBase : public engine::Node3D {
public:
    static engine::Ref<C3DColorBase> create();

    /// 0 red, 1 green, 2 yellow; any other value changes nothing.
    void setKind(std::int32_t colour);
    /// Shows n on the label; a negative n hides it.
    void showIndex(int n);
    engine::Sprite3D* model() const { return m_model; }
    engine::Label* label() const { return m_label; }

private:
    engine::Sprite3D* m_model = nullptr;
    engine::Label* m_label = nullptr;
};

/// The 3D half of the table: the forest stage with its camera and lights, the 24 coloured bases about the pointer
/// and the ring of 24 animals, turned each round so that the result animal stops before a base of the result
/// colour, and the six prize modes' effects. The view ticks it every frame with the table's round clock.
class CGameManager : public engine::Layer {
public:
    static engine::Ref<CGameManager> create(const AnimalTable& animals, ForestGameSound& sound, RoundClock& clock);
    CGameManager(ForestGameSound& sound, RoundClock& clock) : m_sound(sound), m_clock(clock) {}

    void Tick(std::int64_t now, std::int64_t delta);

    void OnSubGameStart(const CMD_S_GameStart& start);
    void OnSubGameFree(bool afterResult);
    void OnSubGameEnd(const CMD_S_GameEnd& end);
    void OnGSFree();
    void OnGSPlaying();
    void OnGSEnd(const CMD_S_StatusPlay& scene);

    // What tests and the bench read.
    engine::Node3D* ringNode() const { return m_ring.get(); }
    engine::Node3D* pointerNode() const { return m_pointer.get(); }
    engine::Camera3D* camera() const { return m_camera.get(); }
    const SlotColours& slotColours() const { return m_slotColours; }
    std::optional<std::size_t> winnerSlot() const { return m_winner; }
    C3DAnimal* animal(std::size_t slot) const { return m_animals[slot].get(); }
    C3DColorBase* base(std::size_t slot) const { return m_bases[slot].get(); }
    const BoardSpins& spins() const { return m_spins; }
    engine::Node3D* modeNode(int mode) const { return m_modes[mode].get(); }

private:
    void build(const AnimalTable& animals);
    void loadBoard();
    void loadAnimals(const AnimalTable& animals);
    void loadModes(const AnimalTable& animals);
    std::uint32_t draw31();
    void setBaseColour(std::size_t slot, std::int32_t colour);
    void UpdataCamera();
    void TickStart();
    void TickEnd(std::int64_t delta);
    void TickFree();
    void tickEndMode(std::int64_t delta);
    void tickFreeMode();
    void SetTickEndmode4();
    void SetModeNodesVisible(bool visible);
    void SetQiangbiAnimation(bool on, int start);
    void QiangbiAnimationUpdate(std::int64_t delta);
    void updateUVAnimation(std::int64_t delta);
    void spinTo(std::size_t base, std::size_t slot, SpinDurations durations);
    /// The last winner back on its base, standing by, before another is chosen.
    void sendWinnerHome();
    void chooseWinner(std::size_t slot);
    void startResult(const tagResult& result, std::int64_t seconds, bool fromScene);
    void walkAndDance(bool showMarker);

    ForestGameSound& m_sound;
    RoundClock& m_clock;
    std::mt19937 m_random{std::random_device{}()};

    engine::Ref<engine::Node3D> m_root, m_board, m_ring, m_pointer;
    engine::Ref<engine::Sprite3D> m_flash, m_gem;
    engine::Ref<engine::Camera3D> m_camera;
    std::array<engine::Ref<C3DColorBase>, kSlotCount> m_bases;
    std::array<engine::Ref<C3DAnimal>, kSlotCount> m_animals;
    SlotColours m_slotColours{};

    CameraPose m_pose, m_from, m_to, m_base;

    std::optional<std::size_t> m_winner;
    engine::Vec3 m_winnerHome{0}, m_winnerAt{0};
    float m_winnerTurn = 0;
    tagResult m_result;
    BoardSpins m_spins;
    bool m_sweep = false;

    // The prize modes.
    std::array<engine::Ref<engine::Node3D>, 6> m_modes;
    engine::Ref<engine::Sprite3D> m_halo, m_beam, m_number;
    std::array<engine::Ref<C3DAnimal>, kAnimalCount> m_carousel;
    engine::Sprite* m_lightning = nullptr;
    bool m_qiangbi = false;
    std::int64_t m_gemTimer = 0, m_flashTimer = 0;
    int m_gemIndex = 0, m_flashIndex = 0;
    int m_beamColour = -1, m_beamFrame = 0;
    std::int64_t m_beamTime = 0;
    std::int64_t m_modeTimer = 0;
    int m_haloIndex = 0;
    bool m_haloShown = false, m_markerShown = false, m_modeStarted = false;
    std::int64_t m_lightIndex = 0;
};

} // namespace FORESETKINGDOM
