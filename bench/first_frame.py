#!/usr/bin/env python3
"""Waits for a program's first drawn frame on the X display.

Start it before the program: once it has opened the display and polls, it prints the line
"polling"; the caller then starts the program. When a top-level window whose name begins
with the given prefix shows more than eight colours along a few rows, it prints the
wall-clock time of that moment in milliseconds since the epoch, with three decimals. The
screen is read through Xlib directly, every few milliseconds, so the time is close to when
the frame reached the screen; the probe's own start-up is over before the program starts.
Given a file that holds the program's process id by then, it adds the processor time
(user and system, all threads) the program has spent at that moment, in milliseconds.

usage: first_frame.py <window name prefix> [timeout s] [pid file]
"""
import os
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(XWindowAttributes)]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

# A window that goes away between two requests is no error worth stopping for.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ERROR_HANDLER)


def named_window(display, root, prefix):
    parent, root_return = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return None
    found = None
    for i in range(count.value):
        name = ctypes.c_char_p()
        if x11.XFetchName(display, children[i], ctypes.byref(name)) and name.value:
            if name.value.decode(errors="replace").startswith(prefix):
                found = children[i]
            x11.XFree(name)
        if found:
            break
    if children:
        x11.XFree(children)
    return found


def colours_shown(display, window):
    attributes = XWindowAttributes()
    if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return 0
    if attributes.map_state != IS_VIEWABLE or attributes.width < 4 or attributes.height < 4:
        return 0
    colours = set()
    for row in (attributes.height // 8, attributes.height // 2, attributes.height * 7 // 8):
        image = x11.XGetImage(display, window, 0, row, attributes.width, 1, ALL_PLANES, Z_PIXMAP)
        if not image:
            return 0
        step = image.contents.bits_per_pixel // 8
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line)
        colours.update(data[i:i + step] for i in range(0, attributes.width * step, step))
        x11.XDestroyImage(image)
    return len(colours)


def processor_ms(pid_file):
    try:
        with open(pid_file) as f:
            pid = int(f.read())
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except (OSError, ValueError):
        return None
    # utime and stime, the 14th and 15th fields, counted from the state (the 3rd)
    ticks = int(fields[11]) + int(fields[12])
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def main():
    prefix = sys.argv[1]
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 60.0
    pid_file = sys.argv[3] if len(sys.argv) > 3 else None
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    root = x11.XDefaultRootWindow(display)
    window = None
    # A window of that name left over from an earlier run is not the one awaited.
    if named_window(display, root, prefix):
        sys.exit("a window named %s is already open" % prefix)
    print("polling", flush=True)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        window = window or named_window(display, root, prefix)
        if window and colours_shown(display, window) > 8:
            shown = time.time() * 1000
            cpu = processor_ms(pid_file) if pid_file else None
            print("%.3f" % shown + ("" if cpu is None else " %.0f" % cpu), flush=True)
            return
        time.sleep(0.002)
    sys.exit("no frame drawn within %g s" % timeout)


main()
