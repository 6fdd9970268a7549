"""The renames that a test server refuses or holds, as the files of a control folder say; read
at each rename that follows a deletion (in any session: a client may reconnect in between) on
that server (serveur_ftp.py, serveur_sftp.py).

"refus" holds how many of them are still to be refused, -1 for all; the count goes down by one
with each refusal. "bloque" holds how many of them get no reply at all, nor anything that follows
each in its session: the count goes down by one with each ("bloque-atteint" then written), and
the file is removed with the last.

Files read by serveur_sftp.py at any deletion or rename (not only after a deletion), each removed
once used, "<name>-atteint" then written:
"perd-reponse-suppression": the next deletion is carried out, its reply never sent, and the
session ends (its connection closes).
"meurt-apres-suppression": the next deletion is carried out, then the server stops listening
(its listening process, whose id is in "sshd.pid" beside the control folder, ended) before the
reply goes, and the session ends.
"retire-temporaire-avant-renommage": the next rename has its source file deleted just before.
"retire-avant-suppression": the next deletion has its file deleted just before (another client),
then reaches the server, which answers that there is no such file.
"perd-reponse-renommage": the next rename onto a final name is carried out, its reply never
sent, and the session ends.
"retient-suppression" (a delay in seconds): the next deletion reaches the server that late, the
session going on meanwhile; also when the session ended in between.
"retient-session-suppression" (a delay in seconds): the next deletion and every later request of
its session reach the server that late, as from a server busy in a slow unlink.
"coupe-et-retient-suppression" (a delay in seconds): the connection of the session ends as the
next deletion comes (its sshd process killed), and the deletion reaches the server that late.

Read at every rename, never removed: "sans-reponse-renommages", when present, leaves every rename
without reply, and anything that follows it in its session.
Read at every stat, never removed: "refuse-etats", when present, refuses every stat and lstat
(permission denied).

"retient-jusqu-au-signal" (a request's number and its rank among the requests of that number in
the session, "18 2" for the second rename): that request is held, with the rest of its session,
until "signal-donne" is there (the test stopped the client meanwhile); both are then used up.

"repond-autre-id" (a request's number and rank, as above): that request does not reach the
server; a status of success for another id, which no request has, answers it.

"journal" gets a line per request: the request's number, and a space and its path for those that
start with a path.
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
    try:
        with open(chemin) as f:
            n = int(f.read().strip() or "1")
    except (OSError, ValueError):
        return False
    if n > 1:
        with open(chemin + ".tmp", "w") as f:
            f.write(str(n - 1))
        os.rename(chemin + ".tmp", chemin)
    else:
        os.unlink(chemin)
    with open(os.path.join(dossier, "bloque-atteint"), "w") as f:
        f.write("1")
    return True


def prend(dossier, nom):
    """Whether the control file `nom` is there; it is then removed and "<nom>-atteint" written."""
    chemin = os.path.join(dossier, nom)
    try:
        os.unlink(chemin)
    except OSError:
        return False
    with open(chemin + "-atteint", "w") as f:
        f.write("1")
    return True


def arrete_ecoute(dossier):
    """Ends the server's listening process (the sessions under way go on)."""
    import signal
    try:
        with open(os.path.join(dossier, os.pardir, "sshd.pid")) as f:
            os.kill(int(f.read().strip()), signal.SIGKILL)
    except (OSError, ValueError):
        pass


def prend_valeur(dossier, nom):
    """The text of the control file `nom`, None when absent; the file is then used (prend)."""
    try:
        with open(os.path.join(dossier, nom)) as f:
            valeur = f.read().strip()
    except OSError:
        return None
    return valeur if prend(dossier, nom) else None


def sans_reponse_renommages(dossier):
    return os.path.exists(os.path.join(dossier, "sans-reponse-renommages"))


def note_requete(dossier, genre, chemin):
    with open(os.path.join(dossier, "journal"), "ab") as f:
        f.write(str(genre).encode() + (b"" if chemin is None else b" " + chemin) + b"\n")


def refuse_etats(dossier):
    return os.path.exists(os.path.join(dossier, "refuse-etats"))


def vise(dossier, nom, genre, rang):
    """Whether the control file `nom` names the request of that number and rank ("18 2"); it is
    then used (prend)."""
    try:
        with open(os.path.join(dossier, nom)) as f:
            attendu = f.read().split()
    except OSError:
        return False
    return attendu == [str(genre), str(rang)] and prend(dossier, nom)


def retient_jusqu_au_signal(dossier, genre, rang):
    """Holds the request of that number and rank until "signal-donne" is there (a minute at most)."""
    import time
    if not vise(dossier, "retient-jusqu-au-signal", genre, rang):
        return
    for _ in range(6000):
        if prend(dossier, "signal-donne"):
            return
        time.sleep(0.01)


def coupe_connexion():
    """Ends the connection of this session: kills the nearest sshd process above this one."""
    import signal
    pid = os.getppid()
    while pid > 1:
        try:
            with open("/proc/%d/stat" % pid) as f:
                stat = f.read()
        except OSError:
            return
        nom = stat[stat.index("(") + 1:stat.rindex(")")]
        if nom == "sshd":
            os.kill(pid, signal.SIGKILL)
            return
        pid = int(stat[stat.rindex(")") + 2:].split()[1])
