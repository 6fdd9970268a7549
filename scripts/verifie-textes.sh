#!/usr/bin/env bash
# Checks that 8-bit program text (Windows-1252) and UTF-8 text are never mixed in the sources, of
# every folder (tests and benchmarks too); exits non-zero, naming each place that breaks a rule:
#  (a) a narrow string literal with a character outside ASCII says which text it is: "…"_ansi
#      (program text, 8-bit at compile time) or "…"_utf8 (UTF-8 on purpose), unless it is the
#      whole argument of a function that takes UTF-8 source text: Qt's QStringLiteral,
#      QString::fromUtf8 and tr, or the run-time conversions plat::Ansi, Utf8VersAnsi,
#      Utf8VersUtf16 (and A, the tests' form of plat::Ansi);
#  (b) a character literal holds one ASCII character (a UTF-8 'é' is an int of two bytes);
#  (c) outside tests/ and the conversion module platform/qt/, Qt's UTF-8 entries
#      (QString::fromUtf8, QString::fromStdString, tr) take only literals: a std::string becomes a
#      QString through plat::Q (program text) or plat::QUtf8 (UTF-8 text), which say its encoding;
#  (d) there too, QString(…) of one argument takes only a literal or a character (QChar,
#      QLatin1Char, '…'): never bytes (a char pointer, a std::string's c_str() or data(), a
#      QByteArray); and QString::fromLatin1, QString::fromLocal8Bit, QLatin1String and
#      QLatin1StringView never take a std::string's c_str() or data().
# u"", U"", L"" and u8"" literals are typed Unicode and not checked. Comments are not checked.
# With files as arguments, checks those alone (as sources outside tests/).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
exec python3 - "$racine" "$@" <<'PY'
import os, re, sys

racine = sys.argv[1]
fichiers = sys.argv[2:]
SUFFIXES = {"_ansi", "_utf8"}
ENTREES_UTF8 = {"QStringLiteral", "fromUtf8", "tr", "Ansi", "Utf8VersAnsi", "Utf8VersUtf16"}
ENTREES_UTF8_TESTS = {"A"}
QT_UTF8 = {"fromUtf8", "fromStdString", "tr"}   # of QString (tr: of QObject)

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
NOMBRE = re.compile(r"\d[\w.']*")
BRUT = re.compile(r'(u8|u|U|L)?R"([^ ()\\\t\n]{0,16})\(')
CHAINE = re.compile(r'(u8|u|U|L)?"')
CARACTERE = re.compile(r"(u8|u|U|L)?'")


class Jeton:
    __slots__ = ("genre", "texte", "ligne", "fin", "prefixe", "contenu", "suffixe")

    def __init__(self, genre, texte, ligne, fin, prefixe="", contenu="", suffixe=""):
        self.genre, self.texte, self.ligne, self.fin = genre, texte, ligne, fin
        self.prefixe, self.contenu, self.suffixe = prefixe, contenu, suffixe


def fin_litteral(src, i, guillemet):
    n = len(src)
    while i < n and src[i] != guillemet and src[i] != "\n":
        i += 2 if src[i] == "\\" else 1
    return min(i, n)


def jetons(src):
    i, n, ligne = 0, len(src), 1
    debut_ligne = True
    while i < n:
        c = src[i]
        if c == "\n":
            ligne += 1
            i += 1
            debut_ligne = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if src.startswith("//", i):
            j = src.find("\n", i)
            i = n if j < 0 else j
            continue
        if src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            ligne += src.count("\n", i, j)
            i = j
            continue
        if c == "#" and debut_ligne and re.match(r"#\s*include\b", src[i:i + 40]):
            j = src.find("\n", i)
            i = n if j < 0 else j
            continue
        debut_ligne = False
        litteral = c in "uULR\"'" and not (i > 0 and (src[i - 1].isalnum() or src[i - 1] == "_"))
        m = litteral and BRUT.match(src, i)
        if m:
            fin = ")" + m.group(2) + '"'
            j = src.find(fin, m.end())
            j = n if j < 0 else j + len(fin)
            s = IDENT.match(src, j)
            e = s.end() if s else j
            yield Jeton("chaine", src[i:e], ligne, e, m.group(1) or "", src[m.end():j - len(fin)], src[j:e])
            ligne += src.count("\n", i, e)
            i = e
            continue
        m = litteral and CHAINE.match(src, i)
        if m:
            j = fin_litteral(src, m.end(), '"')
            s = IDENT.match(src, j + 1)
            e = s.end() if s else j + 1
            yield Jeton("chaine", src[i:e], ligne, e, m.group(1) or "", src[m.end():j], src[j + 1:e])
            i = e
            continue
        m = litteral and CARACTERE.match(src, i)
        if m:
            j = fin_litteral(src, m.end(), "'")
            yield Jeton("caractere", src[i:j + 1], ligne, j + 1, m.group(1) or "", src[m.end():j])
            i = j + 1
            continue
        m = IDENT.match(src, i) or NOMBRE.match(src, i)
        if m:
            yield Jeton("mot", m.group(0), ligne, m.end())
            i = m.end()
            continue
        yield Jeton("signe", c, ligne, i + 1)
        i += 1


def non_ascii(texte):
    return any(ord(ch) > 127 for ch in texte)


# At liste[k], a call of QString::fromUtf8, QString::fromStdString or tr.
def EntreeQt(liste, k):
    t = liste[k]
    if t.texte not in QT_UTF8 or k + 2 >= len(liste) or liste[k + 1].texte != "(":
        return False
    qualifie = k >= 3 and liste[k - 1].texte == ":" and liste[k - 2].texte == ":"
    if t.texte == "tr":
        return not qualifie or liste[k - 3].texte == "QObject"
    return qualifie and liste[k - 3].texte == "QString"


# The arguments of the call whose "(" is at liste[k], each a list of tokens; None when unclosed.
def Arguments(liste, k):
    arguments, courant, profondeur = [], [], 0
    for t in liste[k + 1:]:
        if t.genre == "signe" and t.texte in "([{":
            profondeur += 1
        elif t.genre == "signe" and t.texte in ")]}":
            if profondeur == 0:
                return arguments + [courant] if courant or arguments else arguments
            profondeur -= 1
        elif t.genre == "signe" and t.texte == "," and profondeur == 0:
            arguments.append(courant)
            courant = []
            continue
        courant.append(t)
    return None


LATIN1 = {"fromLatin1", "fromLocal8Bit", "QLatin1String", "QLatin1StringView"}
CARACTERES = {"QChar", "QLatin1Char"}


# At liste[k], a QString made from bytes, as (d) refuses it: its message, else "".
def OctetsVersQString(liste, k):
    t = liste[k]
    if t.genre != "mot" or k + 1 >= len(liste) or liste[k + 1].texte != "(":
        return ""
    qualifie = k >= 3 and liste[k - 1].texte == ":" and liste[k - 2].texte == ":"
    if t.texte == "QString" and not qualifie and (k == 0 or liste[k - 1].texte != "<"):
        arguments = Arguments(liste, k + 1)
        if arguments is None or len(arguments) != 1:
            return ""
        a = arguments[0]
        if all(x.genre == "chaine" for x in a) or a[0].genre == "caractere" or a[0].texte in CARACTERES or \
                a[0].texte == "const":
            return ""
        return "QString() of bytes"
    if t.texte in LATIN1 and (t.texte.startswith("Q") or (qualifie and liste[k - 3].texte == "QString")):
        for a in Arguments(liste, k + 1) or []:
            for i in range(len(a) - 2):
                if a[i].texte == "." and a[i + 1].texte in ("c_str", "data") and a[i + 2].texte == "(":
                    return f"{t.texte}() of a std::string's {a[i + 1].texte}()"
    return ""


def verifie(relatif, src, erreurs):
    tests = relatif.startswith("tests/")
    entrees = ENTREES_UTF8 | (ENTREES_UTF8_TESTS if tests else set())
    qt_libre = tests or relatif.startswith("platform/qt/")
    liste = list(jetons(src))
    k = 0
    while k < len(liste):
        t = liste[k]
        if t.genre == "caractere":
            if not t.prefixe and non_ascii(t.contenu):
                erreurs.append(f"{relatif}:{t.ligne}: character literal {t.texte} is not one ASCII character")
            k += 1
            continue
        if t.genre == "mot" and not qt_libre and EntreeQt(liste, k) and liste[k + 2].genre != "chaine":
            erreurs.append(f"{relatif}:{t.ligne}: {t.texte}() of a text that is not a literal: say its "
                           "encoding with plat::Q (program text) or plat::QUtf8 (UTF-8 text)")
        octets = "" if qt_libre else OctetsVersQString(liste, k)
        if octets:
            erreurs.append(f"{relatif}:{t.ligne}: {octets}: say its encoding with plat::Q (program text) or "
                           "plat::QUtf8 (UTF-8 text)")
        if t.genre != "chaine":
            k += 1
            continue
        groupe = [t]
        while k + 1 < len(liste) and liste[k + 1].genre == "chaine":
            k += 1
            groupe.append(liste[k])
        k += 1
        if any(g.prefixe for g in groupe) or not non_ascii("".join(g.contenu for g in groupe)):
            continue
        if any(g.suffixe in SUFFIXES for g in groupe):
            continue
        debut = k - len(groupe)
        avant = liste[debut - 2:debut] if debut >= 2 else []
        apres = liste[k].texte if k < len(liste) else ""
        if len(avant) == 2 and avant[0].texte in entrees and avant[1].texte == "(" and apres in (")", ","):
            continue
        extrait = groupe[0].contenu[:50]
        erreurs.append(f'{relatif}:{groupe[0].ligne}: "{extrait}": text outside ASCII neither "…"_ansi '
                       'nor "…"_utf8')


def sources():
    for base, dossiers, noms in os.walk(racine):
        dossiers[:] = sorted(d for d in dossiers if not d.startswith(".") and not d.startswith("build"))
        for nom in sorted(noms):
            if nom.endswith((".h", ".hpp", ".cpp", ".cc")):
                yield os.path.join(base, nom)


erreurs = []
for chemin in fichiers or sources():
    relatif = os.path.basename(chemin) if fichiers else os.path.relpath(chemin, racine)
    with open(chemin, encoding="utf-8", errors="surrogateescape") as f:
        verifie(relatif, f.read(), erreurs)
for e in erreurs:
    print(e, file=sys.stderr)
if erreurs:
    print(f"verifie-textes: {len(erreurs)} text(s) of unsaid encoding", file=sys.stderr)
    sys.exit(1)
print("verifie-textes: every text says its encoding")
PY
