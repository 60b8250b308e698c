#!/usr/bin/python3
"""The laboratory as a screen reader sees it, over AT-SPI.

Run inside a session bus with a display (run-atspi-test.sh sets them up). Starts the
laboratory on a saved bench, finds the bench and a beaker by name, reads the beaker's
description, fills it with water through its "Agregar agua" action and the dialog's
"Aceptar" button, and reads the description again. Every wait has a deadline; the
laboratory is ended at the end whatever happened.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

STEP_SECONDS = 30


def fail(message):
    print("FALLO: " + message, flush=True)
    sys.exit(1)


def wait_for(what, probe, seconds=STEP_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes while it is walked
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("no apareció " + what)


def find(root, predicate, depth=0):
    if root is None or depth > 40:
        return None
    try:
        if predicate(root):
            return root
        count = root.childCount
    except Exception:
        return None
    for i in range(count):
        try:
            child = root.getChildAtIndex(i)
        except Exception:
            continue
        hit = find(child, predicate, depth + 1)
        if hit is not None:
            return hit
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def litres(description):
    """The millilitres of liquid a vessel's description begins with, or 0."""
    first = description.split(" ", 1)[0]
    try:
        return float(first)
    except ValueError:
        return 0.0


def do_action(obj, name):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        fail("'%s' no ofrece '%s' (ofrece %s)" % (obj.name, name, names))
    action.doAction(names.index(name))


def main():
    korvo, bench_file = sys.argv[1], sys.argv[2]
    env = dict(os.environ)
    env.update({"QT_QPA_PLATFORM": "xcb", "QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    lab = subprocess.Popen([korvo, "-Embedding", bench_file], env=env)
    try:
        app = wait_for("el laboratorio en el bus de accesibilidad", lambda: application(lab.pid))
        bench = wait_for("la mesa de trabajo",
                         lambda: find(app, lambda o: o.name == "Mesa de trabajo"))
        print("mesa: %s (%s), %d hijos" % (bench.name, bench.getRoleName(), bench.childCount), flush=True)
        beaker = wait_for("el vaso de precipitados",
                          lambda: find(bench, lambda o: o.name == "Vaso de presipitados 250 ml"))
        before = beaker.description
        print("vaso: %s" % before, flush=True)
        if "ºC" not in before:
            fail("la descripción del vaso no dice su temperatura: " + before)
        do_action(beaker, "Agregar agua")
        dialog = wait_for("el diálogo de agua",
                          lambda: find(app, lambda o: o.getRole() == pyatspi.ROLE_DIALOG))
        ok = wait_for("el botón Aceptar",
                      lambda: find(dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Aceptar"))
        do_action(ok, ok.queryAction().getName(0))
        after = wait_for("la descripción con más agua",
                         lambda: beaker.description if litres(beaker.description) > litres(before) else None)
        print("vaso después: %s" % after, flush=True)
        # A change that matters is announced: emptying the boiling beaker stops the boiling,
        # and the bench's live status object takes the notice as its name.
        status = wait_for("los avisos de la mesa",
                          lambda: find(bench, lambda o: o.getRole() == pyatspi.ROLE_STATUS_BAR))
        seen = []
        listener = lambda event: seen.append((event.type, event.source.name if event.source else ""))
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        context = GLib.MainContext.default()
        do_action(beaker, "Eliminar contenido")

        def notice():
            while context.pending():
                context.iteration(False)
            return status.name if "deja de hervir" in status.name else None
        print("aviso: %s" % wait_for("el aviso de que el vaso deja de hervir", notice), flush=True)
        names = [name for kind, name in seen if "deja de hervir" in name]
        print("eventos de nombre con el aviso: %d" % len(names), flush=True)
        if not names:
            fail("el cambio de nombre de los avisos no llegó como evento")
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
        # The hot plate is a control from 0 (off) to 5: setting its value sets its level.
        plate = wait_for("la parrilla", lambda: find(bench, lambda o: o.name == "Parrilla"))
        value = plate.queryValue()
        print("parrilla: %s (%s), valor %g de %g" % (plate.description, plate.getRoleName(),
                                                     value.currentValue, value.maximumValue), flush=True)
        value.currentValue = 5
        wait_for("la parrilla en el nivel 5", lambda: "nivel 5 de 5" in plate.description)
        thermometer = find(bench, lambda o: o.name == "Termometro")
        if thermometer is None or "lectura" not in thermometer.description:
            fail("el termómetro no dice su lectura")
        print("termómetro: %s" % thermometer.description, flush=True)
        print("BIEN", flush=True)
    finally:
        lab.terminate()
        try:
            lab.wait(10)
        except subprocess.TimeoutExpired:
            lab.kill()


if __name__ == "__main__":
    main()
