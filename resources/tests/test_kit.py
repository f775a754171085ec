"""The kit's file formats: atlases, picture density, layouts, animations, sounds, and a package's build."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import wave

import cairo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import atlas, layout, pngfile, skeleton, sound  # noqa: E402
from kit.art import Art  # noqa: E402
from kit.check import problems  # noqa: E402
from kit.package import Package  # noqa: E402
from kit.canvas import solid  # noqa: E402


def blob(width, height, x, y, w, h, colour="#d2232a"):
    """A picture of the given size with one opaque rectangle in it, so that trimming has something to cut."""
    return Art(width, height, lambda p: p.box(x, y, w, h, 0, solid(colour)))


def pixels(surface):
    return bytes(surface.get_data())


class AtlasTest(unittest.TestCase):
    def test_frames_come_back_whole_from_the_packed_texture(self):
        # Odd margins on every side, including ones that make the trimmed box's margins differ by an odd number.
        arts = {f"f{i}.png": blob(40 + i * 7, 30 + i * 5, 3 + i, 1 + 2 * i, 11 + i, 7 + i) for i in range(12)}
        arts["full.png"] = blob(20, 20, 0, 0, 20, 20, "#1f9d55")
        frames = [atlas.Frame(name, art.render(1)) for name, art in arts.items()]
        width, height = atlas.pack(frames)
        texture = atlas.compose(frames, width, height)
        _, density, rects = atlas.read_plist(atlas.plist_text("t.png", 1, frames, {"alias.png": "f3.png"}))
        self.assertEqual(density, 1)
        self.assertEqual(rects["alias.png"], rects["f3.png"])

        boxes = []
        for name, art in arts.items():
            r = rects[name]
            self.assertEqual((r["sw"], r["sh"]), art.pixels(1))
            self.assertTrue(0 <= r["x"] and r["x"] + r["w"] <= width and 0 <= r["y"] and r["y"] + r["h"] <= height)
            boxes.append((r["x"], r["y"], r["x"] + r["w"], r["y"] + r["h"]))
            # Rebuild the untrimmed picture from the rectangle and the centre offset (y up) and compare.
            left = r["sw"] / 2 + r["ox"] - r["w"] / 2
            top = r["sh"] / 2 - r["oy"] - r["h"] / 2
            self.assertTrue(left.is_integer() and top.is_integer(), name)
            rebuilt = cairo.ImageSurface(cairo.FORMAT_ARGB32, r["sw"], r["sh"])
            c = cairo.Context(rebuilt)
            c.set_source_surface(texture, left - r["x"], top - r["y"])
            c.rectangle(left, top, r["w"], r["h"])
            c.fill()
            rebuilt.flush()
            self.assertEqual(pixels(rebuilt), pixels(art.render(1)), name)
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3], (a, b))

    def test_a_frame_too_large_for_any_atlas_is_refused(self):
        frames = [atlas.Frame("huge.png", blob(atlas.MAX_SIDE + 10, 4, 0, 0, atlas.MAX_SIDE + 10, 4).render(1))]
        with self.assertRaises(ValueError):
            atlas.pack(frames)


class DensityTest(unittest.TestCase):
    def test_density_chunk_is_written_read_and_harmless_to_decoders(self):
        surface = blob(10, 6, 0, 0, 10, 6).render(2)
        for density in (1, 2, 1.5):
            data = pngfile.png_bytes(surface, density)
            self.assertEqual(pngfile.read_density(data), density)
            self.assertEqual(pngfile.read_size(data), (20, 12))
            with tempfile.NamedTemporaryFile(suffix=".png") as f:
                f.write(data)
                f.flush()
                self.assertEqual(cairo.ImageSurface.create_from_png(f.name).get_width(), 20)
        self.assertNotIn(b"Density", pngfile.png_bytes(surface, 1))


class PropertyListTest(unittest.TestCase):
    def test_data_files_come_back_as_written(self):
        from kit import plist
        value = {"GameList": [200, 104, 6], "store": [{"name": "金币 & 礼包", "price": 6.5, "hot": True}],
                 "empty": {}, "off": False}
        self.assertEqual(plist.loads(plist.dumps(value)), value)
        with self.assertRaises(TypeError):
            plist.dumps({"x": None})


class LayoutTest(unittest.TestCase):
    PICTURES = {"btn.png": ((120, 50), (20, 20, 20, 20)), "pic.png": ((30, 40), None),
                "digits.png": ((150, 48), None, "+,-./0123456789")}

    def document(self, root):
        return json.loads(layout.document((800, 480), root, self.PICTURES.get,
                                          lambda p: "ui.plist" if p in self.PICTURES else None))

    def test_nodes_carry_every_field_with_defaults_and_picture_sizes(self):
        root = layout.Layer("root", layout.Button("Button_ok", normal="btn.png", text="确定", position=(10, 20)),
                            layout.Image("pic", image="pic.png", size=(60, 80), opacity=128),
                            layout.Text("t", text="文字", color="#ff0000", align="left"),
                            layout.TextAtlas("n", text="-305", image="digits.png"))
        data = self.document(root)
        self.assertEqual((data["format"], data["version"], data["size"]), ("quenmarix-layout", 1, [800, 480]))
        self.assertEqual(data["atlases"], ["ui.plist"])
        button, image, text, number = data["root"]["children"]
        for key, value in layout.COMMON.items():
            self.assertIn(key, button)
            self.assertEqual(data["root"][key], value)
        self.assertEqual((button["size"], button["scale9"], button["position"]), ([120, 50], [20, 20, 20, 20], [10, 20]))
        self.assertEqual((button["text"], button["zoom"], button["pressed"]), ("确定", -0.05, ""))
        self.assertEqual((button["touch"], image["touch"], text["touch"]), (True, False, False))
        self.assertEqual((image["size"], image["opacity"]), ([60, 80], 128))
        self.assertNotIn("scale9", image)
        self.assertEqual((text["color"], text["align"], text["valign"]), ([255, 0, 0], "left", "middle"))
        # A strip of the kit's gives its cell and first character; the node is as wide as its text.
        self.assertEqual((number["itemWidth"], number["itemHeight"], number["startChar"], number["size"]),
                         (10, 48, "+", [40, 48]))

    def test_mistakes_are_caught_when_the_layout_is_written(self):
        cases = [
            lambda: layout.Image("x", imag="pic.png"),  # misspelt field
            lambda: self.document(layout.Image("x", image="missing.png")),
            lambda: self.document(layout.Image("x")),  # required picture
            lambda: self.document(layout.Text("x", align="center")),
            lambda: self.document(layout.Panel("x", background=layout.image_background("missing.png"))),
            lambda: layout.Node("Widget"),
        ]
        for i, case in enumerate(cases):
            with self.subTest(i), self.assertRaises(ValueError):
                case()


class ComposeTest(unittest.TestCase):
    def test_framed_dialog_keeps_its_parts_as_direct_children_in_frame_units(self):
        from kit import compose
        dialog = compose.framed("bg", 820, 520, layout.Text("Text_content", text="x", position=(410, 280)),
                                title="提示")
        names = [child.name for child in dialog.children]
        self.assertEqual(names, ["Text_content", "bg_title", "Button_close"])
        margin = compose.FRAME_MARGIN
        self.assertEqual(dialog.children[0].fields["position"], [410 + margin, 280 + margin + 8])
        self.assertEqual(dialog.fields["size"], [820 + 2 * margin, 520 + 2 * margin + 8])
        close = dialog.children[2].fields["position"]
        self.assertTrue(820 < close[0] < 820 + 2 * margin and 520 < close[1] < 520 + 2 * margin + 8, close)

    def test_word_button_is_the_asked_size_plus_the_shared_pictures_margin(self):
        from kit import compose, widgets
        node = compose.word_button("Button_go", "开始", "green", width=300, height=100)
        # The shared blank picture stretches in nine slices; its shadow margin lies in the insets and keeps its size.
        shared = widgets.button(colour="green")
        margin_x, margin_y = shared.width - 250, shared.height - 88
        self.assertEqual(node.fields["size"], [300 + margin_x, 100 + margin_y])
        self.assertEqual((node.fields["normal"], node.fields["text"]), ("base_button_green.png", "开始"))


class SkeletonTest(unittest.TestCase):
    def test_keys_are_sorted_and_complete(self):
        s = skeleton.Skeleton("coin", ["ui.plist"])
        s.bone("root").bone("coin", "root", "pic.png")
        clip = s.animation("bounce", 20)
        clip.key("coin", 10, "in", y=30).key("coin", 0, scale=2).event(10, "land")
        data = json.loads(s.to_json())
        keys = data["animations"][0]["tracks"]["coin"]
        self.assertEqual([k["frame"] for k in keys], [0, 10])
        self.assertEqual((keys[0]["scaleX"], keys[0]["scaleY"], keys[0]["ease"], keys[1]["y"]), (2, 2, "linear", 30))
        self.assertEqual(data["animations"][0]["events"], [{"frame": 10, "name": "land"}])

    def test_flipbook_shows_each_frame_in_turn(self):
        data = json.loads(skeleton.flipbook("lights", ["a.png", "b.png", "c.png"], fps=10).to_json())
        keys = data["animations"][0]["tracks"]["picture"]
        self.assertEqual([(k["frame"], k["image"], k["ease"]) for k in keys],
                         [(0, "a.png", "step"), (3, "b.png", "step"), (6, "c.png", "step")])
        self.assertEqual(data["animations"][0]["frames"], 9)

    def test_bad_bones_and_keys_are_refused(self):
        s = skeleton.Skeleton("x")
        with self.assertRaises(ValueError):
            s.bone("a", parent="nobody")
        s.bone("a")
        clip = s.animation("m", 10)
        with self.assertRaises(ValueError):
            clip.key("a", 11)
        with self.assertRaises(ValueError):
            clip.key("a", 1, ease="bounce")
        clip.key("ghost", 1)
        with self.assertRaises(ValueError):
            s.to_json()


class SoundTest(unittest.TestCase):
    def test_each_format_is_written_by_its_suffix(self):
        with tempfile.TemporaryDirectory() as folder:
            magic = {".wav": b"RIFF", ".ogg": b"OggS"}
            for suffix in (".wav", ".mp3", ".ogg"):
                path = os.path.join(folder, "sub", f"click{suffix}")
                sound.encode(sound.click(), path)
                with open(path, "rb") as f:
                    head = f.read(4)
                if suffix == ".mp3":
                    self.assertTrue(head[:3] == b"ID3" or head[0] == 0xFF and head[1] & 0xE0 == 0xE0, head)
                else:
                    self.assertEqual(head, magic[suffix])
            with wave.open(os.path.join(folder, "sub", "click.wav")) as w:
                self.assertEqual((w.getnchannels(), w.getframerate()), (1, sound.RATE))
            with self.assertRaises(ValueError):
                sound.encode(sound.click(), os.path.join(folder, "click.flac"))

    def test_sounds_are_soft_short_and_distinct(self):
        effects = [sound.click(), sound.chime(), sound.coins(), sound.card_flick(), sound.chips(), sound.win(),
                   sound.lose(), sound.tick(), sound.warning(), sound.whoosh(), sound.boom(), sound.dice(),
                   sound.shot(), sound.bubbles(), sound.zap(), sound.fanfare(), sound.spin_loop()]
        for effect in effects:
            samples = effect.normalised()
            self.assertLessEqual(abs(samples).max(), 0.5 + 1e-9)
            self.assertLess(effect.seconds, 2.5)
        first, second = sound.cue("我要了", "female"), sound.cue("不要", "female")
        self.assertNotAlmostEqual(first.seconds, second.seconds)
        self.assertNotEqual(sound.cue("叫地主").samples.tobytes(), sound.cue("抢地主").samples.tobytes())

    def test_music_loops_are_whole_bars_and_quiet(self):
        loop = sound.music_loop("C4", tempo=90, progression=("I", "V"), bars_per_chord=1)
        self.assertTrue(loop.loop)
        self.assertEqual(len(loop.samples), int(2 * 4 * 60 / 90 * sound.RATE))
        self.assertLessEqual(abs(loop.normalised()).max(), 0.25)


class PackageTest(unittest.TestCase):
    def build(self, folder, name, declare, index=None):
        package = Package(name, argv=["--pack", os.path.join(folder, "pack"), "--index",
                                      index or os.path.join(folder, "index"), "--jobs", "1"])
        declare(package)
        package.build()
        return package

    def test_build_writes_indexes_removes_what_it_no_longer_makes_and_checks_the_pack(self):
        with tempfile.TemporaryDirectory() as folder:
            pack = os.path.join(folder, "pack")

            def first(p):
                ui = p.atlas("one_ui", density=2)
                ui.add("one_button.png", Art(100, 40, lambda c: None, scale9=(10, 10, 10, 10)))
                ui.add("one_dot.png", blob(20, 20, 5, 5, 10, 10))
                p.atlas("deep/one_more").add("one_more.png", blob(8, 8, 0, 0, 8, 8))
                p.picture("one_bg.jpg", blob(16, 9, 0, 0, 16, 9))
                p.picture("one_old.png", blob(4, 4, 0, 0, 4, 4))
                p.sound("one/click.wav", sound.click())
                p.layout("One.csb", layout.Layer("root", layout.Button("Button_ok", normal="one_button.png")))
            self.build(folder, "one", first)
            with open(os.path.join(pack, "one_ui.plist"), encoding="utf-8") as f:
                _, density, frames = atlas.read_plist(f.read())
            self.assertEqual((density, frames["one_button.png"]["sw"]), (2, 200))
            with open(os.path.join(pack, "deep", "one_more.plist"), encoding="utf-8") as f:
                self.assertEqual(atlas.read_plist(f.read())[0], "one_more.png")
            self.assertTrue(os.path.exists(os.path.join(pack, "deep", "one_more.png")))
            with open(os.path.join(pack, "one_ui.png"), "rb") as f:
                self.assertEqual(pngfile.read_density(f.read()), 2)
            with open(os.path.join(pack, "One.csb"), encoding="utf-8") as f:
                button = json.load(f)["root"]["children"][0]
            self.assertEqual((button["size"], button["scale9"]), ([100, 40], [10, 10, 10, 10]))

            def second(p):
                ui = p.atlas("one_ui", density=2)
                ui.add("one_button.png", Art(100, 40, lambda c: None, scale9=(10, 10, 10, 10)))
                ui.add("one_knob.png", blob(8, 8, 0, 0, 8, 8))
                p.picture("one_bg.jpg", blob(16, 9, 0, 0, 16, 9))
            self.build(folder, "one", second)
            self.assertFalse(os.path.exists(os.path.join(pack, "one_old.png")))
            self.assertFalse(os.path.exists(os.path.join(pack, "One.csb")))
            self.assertTrue(os.path.exists(os.path.join(pack, "one_bg.jpg")))

            # A later package places the first one's frames, and the check finds a file written twice and a
            # layout whose picture has gone.
            def other(p):
                p.picture("one_bg.jpg", blob(2, 2, 0, 0, 2, 2))
                p.atlas("two_ui").add("one_button.png", blob(2, 2, 0, 0, 2, 2))
                p.layout("Two.csb", layout.Layer("root", layout.Image("i", image="one_button.png"),
                                                 layout.Image("k", image="one_knob.png")))
            self.build(folder, "two", other)
            with open(os.path.join(pack, "Two.csb"), encoding="utf-8") as f:
                document = json.load(f)
            # The package's own frame of a name wins in its own layouts.
            self.assertEqual(document["atlases"], ["two_ui.plist", "one_ui.plist"])
            os.remove(os.path.join(pack, "one_ui.plist"))
            found = problems(pack, os.path.join(folder, "index"))
            self.assertTrue(any("one_bg.jpg is written by one and two" in p for p in found), found)
            self.assertTrue(any("Two.csb: atlas one_ui.plist" in p for p in found), found)
            self.assertTrue(any("frame one_button.png is in atlases of one and two" in p for p in found), found)

    def test_declaring_a_name_twice_is_refused(self):
        p = Package("dup", argv=[])
        ui = p.atlas("dup_ui")
        ui.add("a.png", blob(2, 2, 0, 0, 2, 2))
        with self.assertRaises(ValueError):
            ui.add("a.png", blob(2, 2, 0, 0, 2, 2))
        with self.assertRaises(ValueError):
            p.atlas("other").add("a.png", blob(2, 2, 0, 0, 2, 2))
        p.picture("x.png", blob(2, 2, 0, 0, 2, 2))
        with self.assertRaises(ValueError):
            p.sound("x.png", sound.click())
        with self.assertRaises(ValueError):
            ui.add("noextension", blob(2, 2, 0, 0, 2, 2))
        for outside in ("../x.png", "/tmp/x.png", "a/../../x.png"):
            with self.assertRaises(ValueError):
                p.picture(outside, blob(2, 2, 0, 0, 2, 2))


class AnimationSamplingTest(unittest.TestCase):
    def test_keys_hold_outside_and_ease_between(self):
        from kit.preview import _key_values
        keys = [{"frame": 10, "y": 0, "ease": "in"}, {"frame": 20, "y": 100, "ease": "step", "image": "b.png"},
                {"frame": 30, "y": 0, "ease": "linear"}]
        cases = [(0, 0, None), (10, 0, None), (15, 25, None), (20, 100, "b.png"), (25, 100, "b.png"),
                 (30, 0, "b.png"), (40, 0, "b.png")]
        for frame, y, image in cases:
            with self.subTest(frame=frame):
                values = _key_values(keys, frame)
                self.assertAlmostEqual(values["y"], y)
                self.assertEqual(values.get("image"), image)


class PreviewTest(unittest.TestCase):
    def test_preview_command_draws_a_sheet_of_a_built_package(self):
        with tempfile.TemporaryDirectory() as folder:
            package = Package("tiny", argv=["--pack", os.path.join(folder, "pack"), "--index",
                                            os.path.join(folder, "index"), "--jobs", "1"])
            package.atlas("tiny").add("tiny_dot.png", blob(20, 20, 5, 5, 10, 10))
            package.layout("Tiny.csb", layout.Layer("root", layout.Image("dot", image="tiny_dot.png")))
            package.build()
            out = os.path.join(folder, "sheet.png")
            script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "preview.py")
            subprocess.run([sys.executable, script, "tiny", "--pack", os.path.join(folder, "pack"), "--index",
                            os.path.join(folder, "index"), "-o", out], check=True)
            self.assertGreater(cairo.ImageSurface.create_from_png(out).get_height(), 200)


if __name__ == "__main__":
    unittest.main()
