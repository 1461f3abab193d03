"""The real program in a real window, and where something that it needs is missing."""

import os
import select
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

from real_program import Display, Game, wait_until


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, **settings):
        game = Game(self.display, self.home, **settings)
        self.addCleanup(game.close)
        return game


class InAWindow(ProgramTest):
    def test_from_the_splash_into_a_level_and_out_again(self):
        game = self.start()
        width, height = game.window_size()
        self.assertEqual(width * 620, height * 360)
        self.assertTrue(1000 < height < 1280)

        game.resize(1)
        self.assertEqual(game.read_up_to("create"),
                         ["File error: No such file or directory", "create"])
        game.wait_to_see("button_play", 180, 250)
        game.wait_to_see("banner", 175, 35)
        game.resize(2)  # Only the @2x picture matches pixel for pixel.
        game.wait_to_see("button_play", 180, 250)

        game.tap(230, 350)
        game.wait_to_see("muzik_yok", 230, 350)
        self.assertEqual(game.read_up_to("muzik"), ["muzik kapalı"])
        self.assertEqual((self.home / "henhouse/secenekler.txt").read_bytes(), b"1\n2\n1")

        game.tap(180, 250)
        game.wait_to_see("level_resim/L1", 94, 210)
        game.tap(94, 210)
        self.assertEqual(game.read_up_to("create"), [
            "level select ekranı çağrıldı ", "1   1", "2   2", "1   3", "son gelen numara ...1",
            "ekran silindiiiiiiiiiiiiiiiiiiiii", "son level numarası..1", "create"])
        game.wait_to_see("tavuk_1", 180, 80)

        # A drag that ends outside the window leaves the basket at the edge, where no egg falls.
        game.point_at(250, 480, "mousedown", 1)
        game.point_at(260, 480)
        game.wait_to_see("sepet1", 260, 550)
        game.point_at(500, 480, "mouseup", 1)
        self.assertEqual(game.read_up_to("oyun bitti").count("can düştü"), 3)
        game.read_up_to("son gelen numara")
        game.wait_to_see("level_resim/L1", 94, 210)

        game.process.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait_for_exit(), (0, []))

    def test_a_window_of_any_shape_can_be_played(self):
        game = self.start()
        game.resize(1, (20000, 300))
        game.read_up_to("create")
        game.resize(2)
        game.wait_to_see("button_play", 180, 250)

        game.resize(1, (1240, 600))
        game.wait_to_see("button_play", 180, 250)
        game.tap(180, 250)
        game.wait_to_see("ana_menu", 180, 570)
        self.assertTrue(game.shows_margin(0, 0, 440, 600) and game.shows_margin(800, 0, 1240, 600))

    def test_the_star_opens_the_store_without_waiting_for_the_browser(self):
        opened = self.home / "opened"
        browser = self.home / "xdg-open"
        browser.write_text(f'#!/bin/sh\nexec >{opened} 2>&1\necho "$1"\n'
                           f"while [ -e {browser} ]; do sleep 0.1; done\n")
        browser.chmod(0o755)
        game = self.start(PATH=f"{self.home}:{os.environ['PATH']}")
        game.resize(1)
        game.wait_to_see("button_yildiz", 180, 450)
        game.tap(180, 450)
        game.tap(80, 450)
        game.wait_to_see("yardim", 180, 330)
        address = wait_until(lambda: opened.exists() and opened.read_text(), "the browser")
        self.assertRegex(address, r"^\w+://.+/store/apps/details\?id=.+\n$")


class InBadConditions(ProgramTest):
    def assert_gives_up(self, cause, **settings):
        status, complaints = self.start(**settings).wait_for_exit()
        self.assertEqual((status, len(complaints)), (1, 1), complaints)
        self.assertRegex(complaints[0], cause + ".*; ")

    def test_no_display(self):
        self.assert_gives_up("cannot open a window", DISPLAY=None)

    def test_no_font(self):
        no_fonts = self.home / "fonts.conf"
        no_fonts.write_text("<fontconfig/>")
        self.assert_gives_up("no usable font", FONTCONFIG_FILE=no_fonts)

    def test_an_installed_game_with_a_damaged_or_missing_picture(self):
        subprocess.run(["cmake", "--install", os.environ["HENHOUSE_BUILD"], "--prefix", self.home],
                       check=True, capture_output=True)
        installed = self.home / "bin/henhouse"
        logos = list(self.home.rglob("qv_logo*.png"))
        for damage in (lambda file: os.truncate(file, 200),
                       lambda file: file.write_text("no picture"),
                       Path.unlink):
            for logo in logos:
                damage(logo)
            self.assert_gives_up(f"cannot load the picture {self.home}/.*qv_logo", program=installed)

    def test_no_sound_device_and_an_unseen_window_that_was_asked_for(self):
        no_cards = self.home / "alsa.conf"
        no_cards.touch()
        game = self.start(DISPLAY=None, SDL_VIDEODRIVER="offscreen",
                          SDL_AUDIODRIVER="alsa", ALSA_CONFIG_PATH=no_cards)
        game.read_up_to("create")
        game.process.send_signal(signal.SIGINT)
        status, complaints = game.wait_for_exit()
        self.assertEqual((status, len(complaints)), (0, 1), complaints)
        self.assertIn("no sound device", complaints[0])

    def test_a_console_that_is_closed_or_no_longer_read(self):
        for redirections in ("> >(head -1)", ">&- 2>&-", "<&- >&-"):
            with self.subTest(redirections):
                game = self.start(redirections=redirections)
                game.resize(1)
                game.wait_to_see("button_play", 180, 250)
                game.tap(180, 250)
                game.wait_to_see("level_resim/L1", 94, 210)
                game.process.send_signal(signal.SIGTERM)
                self.assertEqual(game.wait_for_exit(), (0, []))
            game.close()

    def test_a_signal_while_a_full_pipe_holds_up_a_line(self):
        # The game prints every line of this file, which is far more than a pipe holds.
        (self.home / "henhouse").mkdir()
        (self.home / "henhouse/secenekler.txt").write_text("1\n" * 50_000)
        for ending in (signal.SIGINT, signal.SIGTERM):
            path = self.home / ending.name
            os.mkfifo(path)
            with self.subTest(ending.name), open(path, "r+b", buffering=0) as pipe:
                game = self.start(redirections=f">{path}")
                wait_until(lambda: not select.select([], [pipe], [], 0)[1], "a full pipe")
                game.process.send_signal(ending)
                self.assertEqual(game.wait_for_exit(), (0, []))


if __name__ == "__main__":
    unittest.main()
