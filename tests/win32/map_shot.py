# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen shows the moment a window is mapped, read from the X server itself.

Usage: map_shot.py X Y WIDTH HEIGHT OUT.ppm

Listens on the root window for the next top-level window to be mapped; when it is, holds the
server still, reads the rectangle from the root window (what a person sees there) and writes it
to OUT.ppm, then prints "mapped ID X Y WIDTH HEIGHT" for the window that was mapped. Prints
"ready" once it listens. Python's standard library only: libX11 through ctypes.
"""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", MapEvent), ("pad", ctypes.c_long * 24)]


class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("rest", ctypes.c_long * 32)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
x11.XGrabServer.argtypes = [ctypes.c_void_p]
x11.XUngrabServer.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(Attributes)]


def main():
    left, top, width, height = (int(a) for a in sys.argv[1:5])
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    root = x11.XDefaultRootWindow(display)
    x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    # The server has it before anyone is told to go on.
    x11.XSync(display, 0)
    print("ready", flush=True)
    event = Event()
    while True:
        x11.XNextEvent(display, ctypes.byref(event))
        if event.type == MAP_NOTIFY and event.map.event == root:
            break
    # Nothing else is drawn until the rectangle is read.
    x11.XGrabServer(display)
    image = x11.XGetImage(display, root, left, top, width, height, ALL_PLANES, Z_PIXMAP)
    attributes = Attributes()
    x11.XGetWindowAttributes(display, event.map.window, ctypes.byref(attributes))
    x11.XUngrabServer(display)
    x11.XSync(display, 0)
    if not image:
        sys.exit("could not read the screen")
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            pixel = x11.XGetPixel(image, x, y)
            pixels += bytes(((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF))
    with open(sys.argv[5], "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height) + pixels)
    print("mapped 0x%x %d %d %d %d" % (event.map.window, attributes.x, attributes.y,
                                       attributes.width, attributes.height), flush=True)


main()
