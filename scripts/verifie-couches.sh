#!/usr/bin/env bash
# Checks the include rules of the source folders; exits non-zero, naming each file and include
# that breaks one:
#  (a) model code (a folder's files outside its qt/ subfolder, and outside shell/app/ which
#      holds the Qt program's main) includes no Qt header (<Q…>, <Qt…>, "Qsci…") and no header
#      of any folder's qt/ subfolder;
#  (b) a folder includes only headers of its own folder or of lower folders.
# Ranks, lowest first (a folder not listed is an error: rank it here when it is added):
#   platform < base < dossier < qrb < zones < designer < formula < database < inspector
#   < models < steps < tasks < themes < plugins < publish < shell
# This is the order in which the parts are built: zones build on qrb, the designer on zones, the
# formula language and the database dialogs on those, the object inspector on all of them (the
# row record and service that zones fill lie in zones/), and shell holds main. tests/, bench/, fuzz/, cmake/ and scripts/ are not checked.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
exec python3 - "$racine" <<'PY'
import os, re, sys

RANGS = ["platform", "base", "dossier", "qrb", "zones", "designer", "formula", "database",
         "inspector", "models", "steps", "tasks", "themes", "plugins", "publish", "shell"]
RANG = {d: i for i, d in enumerate(RANGS)}
HORS = {"tests", "bench", "fuzz", "cmake", "scripts", "samples"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')

racine = sys.argv[1]
erreurs = []

def dossiers_sources():
    for nom in sorted(os.listdir(racine)):
        chemin = os.path.join(racine, nom)
        if not os.path.isdir(chemin) or nom.startswith(".") or nom.startswith("build") or nom in HORS:
            continue
        if not os.path.exists(os.path.join(chemin, "CMakeLists.txt")) and not any(
                f.endswith((".h", ".cpp")) for _, _, fs in os.walk(chemin) for f in fs):
            continue
        yield nom

def fichiers(dossier):
    for base, _, noms in os.walk(os.path.join(racine, dossier)):
        for n in sorted(noms):
            if n.endswith((".h", ".hpp", ".cpp", ".cc")):
                yield os.path.join(base, n)

def qt_inclus(forme, cible):
    if forme == "<":
        return cible.startswith("Q") or cible.startswith("Qt")
    return cible.startswith("Qsci") or "/qt/" in "/" + cible

for dossier in dossiers_sources():
    if dossier not in RANG:
        erreurs.append(f"{dossier}/: folder missing from the rank table of scripts/verifie-couches.sh")
        continue
    for chemin in fichiers(dossier):
        relatif = os.path.relpath(chemin, racine)
        modele = "/qt/" not in "/" + relatif and not relatif.startswith("shell/app/")
        with open(chemin, encoding="utf-8", errors="replace") as f:
            for numero, ligne in enumerate(f, 1):
                m = INCLUDE.match(ligne)
                if not m:
                    continue
                forme, cible = m.groups()
                if modele and qt_inclus(forme, cible):
                    erreurs.append(f"{relatif}:{numero}: model code includes a Qt header: {cible}")
                if forme != '"' or "/" not in cible:
                    continue
                haut = cible.split("/", 1)[0]
                if haut in HORS:
                    erreurs.append(f"{relatif}:{numero}: includes {cible} from {haut}/")
                elif haut not in RANG:
                    if os.path.isdir(os.path.join(racine, haut)):
                        erreurs.append(f"{relatif}:{numero}: includes {cible} of a folder missing from the rank table")
                elif RANG[haut] > RANG[dossier]:
                    erreurs.append(f"{relatif}:{numero}: {dossier}/ includes the higher folder {haut}/: {cible}")

for e in erreurs:
    print(e, file=sys.stderr)
if erreurs:
    print(f"verifie-couches: {len(erreurs)} include rule(s) broken", file=sys.stderr)
    sys.exit(1)
print("verifie-couches: include rules kept")
PY
