#include "Classes/App/Registration.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Toast.h"
#include "Classes/Services/TrumPetHelper.h"
#include "Classes/Services/WaitingHelper.h"

void destroyLobbySingletons() {
    // Pages and helpers first, as they may still call the services below; then the navigator, which owns the log-on
    // and room receivers; the overlays last, since the receivers' last dialogs and signs use them. A page or helper
    // that is added takes its place in this order.
    ShowTextUntil::destoryInstance();
    TrumPetHelper::destroyInstance();
    CGAudioHelper::destroyInstance();
    CGSceneHelper::destroyInstance();
    CDialogHelper::destroyInstance();
    CWaitingHelper::destroyInstance();
    CGMaskHelper::destroyInstance();
}
