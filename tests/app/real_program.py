"""Starts the real program on a display of its own, and touches, watches and listens to it."""

import os
import queue
import subprocess
import threading
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

PROGRAM = Path(os.environ["HENHOUSE_PROGRAM"])
ASSETS = PROGRAM.parent / "assets"
SCREEN = (360, 620)
PATIENCE = 90  # Seconds. Nothing waits this long unless it has failed.


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.02)
    return result


class Display:
    """A virtual X display, on whatever number is free."""

    def __init__(self):
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1280x24", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self._server.stdout.readline().strip()

    def close(self):
        self._server.terminate()
        self._server.communicate()

    def xdotool(self, *arguments):
        return subprocess.run(
            ["xdotool", *map(str, arguments)], env={**os.environ, "DISPLAY": self.name},
            capture_output=True, text=True, check=False).stdout


class Game:
    """One run of the program, with a shell's `redirections`. `settings` are added to its
    environment; None takes one out."""

    def __init__(self, display, home, program=PROGRAM, redirections="", **settings):
        environment = {
            **os.environ,
            "DISPLAY": display.name,
            "WAYLAND_DISPLAY": "none",
            "SDL_VIDEODRIVER": None,
            "SDL_AUDIODRIVER": "dummy",
            "XDG_DATA_HOME": home,
            "ASAN_OPTIONS": "detect_leaks=0",  # The graphics drivers never free their memory.
            **settings,
        }
        self._display = display
        self._window = None
        self._scale = None
        self._origin = None
        self._lines = queue.Queue()
        self.process = subprocess.Popen(
            ["bash", "-c", f'exec "$0" {redirections}', program],
            cwd="/", stdout=subprocess.PIPE, stderr=subprocess.PIPE, encoding="utf-8",
            env={name: str(value) for name, value in environment.items() if value is not None})
        self._reader = threading.Thread(target=self._read_console)
        self._reader.start()

    def _read_console(self):
        with self.process.stdout as console:
            for line in console:
                self._lines.put(line.rstrip("\n"))
        self._lines.put(None)

    def close(self):
        self.process.kill()
        self.process.wait()
        self._reader.join()
        self.process.stderr.close()

    def wait_for_exit(self):
        """The exit status, and the lines on standard error."""
        return self.process.wait(PATIENCE), self.process.stderr.read().splitlines()

    def read_up_to(self, beginning):
        """The console's next lines, up to the first that begins like this."""
        lines = []
        while not (lines and lines[-1].startswith(beginning)):
            lines.append(self._lines.get(timeout=PATIENCE))
            if lines[-1] is None:
                raise AssertionError(f"the game ended after {lines}: {self.wait_for_exit()}")
        return lines

    def window_size(self):
        search = ("search", "--onlyvisible", "--name", "^Henhouse$")
        self._window = wait_until(lambda: self._display.xdotool(*search).strip(), "the window")
        geometry = self._display.xdotool("getwindowgeometry", "--shell", self._window)
        values = dict(line.split("=") for line in geometry.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def resize(self, scale, size=None):
        """Puts the window in the display's corner, at so many pixels to the screen unit. Given a
        `size`, the screen is expected at that scale in the middle of it."""
        self.window_size()
        self._scale = scale
        size = size or [side * scale for side in SCREEN]
        self._origin = [(whole - side * scale) // 2 for whole, side in zip(size, SCREEN)]
        self._display.xdotool("windowmove", self._window, 0, 0, "windowsize", self._window, *size)

    def _to_pixel(self, x, y):
        return self._origin[0] + x * self._scale, self._origin[1] + y * self._scale

    def point_at(self, x, y, *then):
        self._display.xdotool("mousemove", *self._to_pixel(x, y), *then)

    def tap(self, x, y):
        self.point_at(x, y, "click", 1)

    def shows(self, name, x, y):
        """Whether the opaque pixels of this picture are in the window, centred on (x, y)."""
        suffix = "" if self._scale == 1 else f"@{self._scale}x"
        with Image.open(ASSETS / f"{name}{suffix}.png") as file:
            picture = file.convert("RGBA")
        x, y = self._to_pixel(x, y)
        left, top = x - picture.width // 2, y - picture.height // 2
        seen = ImageGrab.grab((left, top, left + picture.width, top + picture.height),
                              xdisplay=self._display.name)
        opaque = picture.getchannel("A").point(lambda alpha: 255 if alpha == 255 else 0)
        difference = ImageChops.difference(seen, picture.convert("RGB"))
        return max(ImageStat.Stat(difference, opaque).mean) < 1

    def wait_to_see(self, name, x, y):
        wait_until(lambda: self.shows(name, x, y), f"{name} at {x}, {y}")

    def shows_margin(self, *box):
        """Whether this part of the window, in pixels, is of one dark colour."""
        seen = ImageGrab.grab(box, xdisplay=self._display.name)
        return all(low == high < 40 for low, high in seen.getextrema())
