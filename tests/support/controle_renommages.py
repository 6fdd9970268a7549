"""The renames that a test server refuses or holds, as the files of a control folder say; read
at each rename that follows a deletion (in any session: a client may reconnect in between) on
that server (serveur_ftp.py, serveur_sftp.py).

"refus" holds how many of them are still to be refused, -1 for all; the count goes down by one
with each refusal. "bloque", when present, makes the next one get no reply at all, nor anything
that follows it in its session: it is then removed and "bloque-atteint" written.
"""
import os


def note_suppression(dossier):
    """A file was deleted: the renames that follow are under control."""
    with open(os.path.join(dossier, "suppression"), "w") as f:
        f.write("1")


def apres_suppression(dossier):
    return os.path.exists(os.path.join(dossier, "suppression"))


def refuse(dossier):
    """Whether this rename is refused (the count is then lowered)."""
    chemin = os.path.join(dossier, "refus")
    try:
        with open(chemin) as f:
            n = int(f.read().strip() or "0")
    except (OSError, ValueError):
        return False
    if n == 0:
        return False
    if n > 0:
        with open(chemin + ".tmp", "w") as f:
            f.write(str(n - 1))
        os.rename(chemin + ".tmp", chemin)
    return True


def bloque(dossier):
    """Whether this rename gets no reply (then told through "bloque-atteint")."""
    chemin = os.path.join(dossier, "bloque")
    if not os.path.exists(chemin):
        return False
    os.unlink(chemin)
    with open(os.path.join(dossier, "bloque-atteint"), "w") as f:
        f.write("1")
    return True
