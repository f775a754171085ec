"""The built pack holds the files, nodes and frames that the client asks for by name."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import atlas, pngfile  # noqa: E402

PACK = os.environ.get("QUENMARIX_PACK_DIR", "")


def find(node, name):
    """Look-up by name as the client does it: direct children first, then deeper."""
    for child in node["children"]:
        if child["name"] == name:
            return child
    for child in node["children"]:
        found = find(child, name)
        if found:
            return found
    return None


@unittest.skipUnless(PACK, "QUENMARIX_PACK_DIR names no pack (CTest sets it)")
class BuiltPackTest(unittest.TestCase):
    def load(self, path):
        with open(os.path.join(PACK, path), encoding="utf-8") as f:
            return json.load(f)

    def test_service_screens_have_the_nodes_the_services_look_up(self):
        dialog = self.load("DialogScene.csb")["root"]
        bg = find(find(dialog, "Panel_dialog"), "bg")
        self.assertEqual(find(bg, "Text_content")["type"], "Text")
        for button in ("Button_close", "Button_ok"):
            self.assertEqual(find(bg, button)["type"], "Button")
        waiting = find(self.load("WaitingScene.csb")["root"], "Panel")
        self.assertIsNotNone(find(waiting, "waiting"))
        mask = find(self.load("MaskScene.csb")["root"], "Panel")
        # The mask swallows every touch of the screen.
        self.assertTrue(mask["touch"])
        self.assertEqual(mask["size"], [1920, 1080])

    def test_card_atlas_has_every_frame_the_card_sprite_uses(self):
        with open(os.path.join(PACK, "card.plist"), encoding="utf-8") as f:
            texture, density, frames = atlas.read_plist(f.read())
        self.assertEqual(texture, "card.png")
        names = {"card_backgroud.png", "card_back_normal.png", "card_back_gray.png", "card_back_vert.png",
                 "card_back_hori.png", "card_mask_show_background.png",
                 "card_small_ghost_logo.png", "card_small_ghost_font.png", "card_big_ghost_logo.png",
                 "card_big_ghost_font.png"}
        names |= {f"card_type_{s}.png" for s in ("diamond", "club", "heart", "spade", "lz")}
        names |= {f"card_num_{c}{v}.png" for c in ("r", "b", "lz") for v in range(1, 14)}
        self.assertLessEqual(names, set(frames))
        # Sub-rectangles are cut from these frames, so none is trimmed; sizes are in units, pixels / density.
        for name in names:
            self.assertEqual((frames[name]["w"], frames[name]["h"]), (frames[name]["sw"], frames[name]["sh"]), name)
        units = {name: (f["sw"] / density, f["sh"] / density) for name, f in frames.items()}
        self.assertEqual(units["card_backgroud.png"], (97, 133))
        # The back is shown at 1 / 0.65 of its size and must then cover the front.
        for back in ("card_back_normal.png", "card_back_gray.png"):
            self.assertAlmostEqual(units[back][0] * 1.5384616, 97, delta=1)
            self.assertAlmostEqual(units[back][1] * 1.5384616, 133, delta=1)
        self.assertEqual(units["card_mask_show_background.png"], (99, 135))

    def test_named_files_exist_and_fonts_are_described(self):
        for path in ("showTextBg.jpg", "PlazaMusic/button_touch.mp3", "rule_aux_clock.png", "rule_aux_clock_shake.png",
                     "rule_aux_clock_num.png", "fonts/NotoSansCJK-Bold.ttc", "fonts/SmileySans-Oblique.ttf"):
            self.assertTrue(os.path.exists(os.path.join(PACK, path)), path)
        with open(os.path.join(PACK, "showTextBg.jpg"), "rb") as f:
            pngfile.read_size(f.read())
        fonts = self.load("fonts/fonts.json")
        self.assertEqual(fonts["default"], "body")
        self.assertEqual(fonts["families"]["body"], {"file": "fonts/NotoSansCJK-Bold.ttc", "face": 2})
        self.assertEqual(fonts["families"]["display"], {"file": "fonts/SmileySans-Oblique.ttf", "face": 0})
        self.assertEqual(fonts["aliases"]["PlazaResources/imgCommon/fonts/fzcyt.ttf"], "body")

    def test_digit_strips_cut_into_equal_cells(self):
        with open(os.path.join(PACK, "rule_aux_clock_num.png"), "rb") as f:
            width, _ = pngfile.read_size(f.read())
        self.assertEqual(width % 10, 0)


if __name__ == "__main__":
    unittest.main()
