#!/usr/bin/env python3
"""FTP or explicit-TLS FTP server on 127.0.0.1 for the tests.

serveur_ftp.py RACINE UTILISATEUR MOT_DE_PASSE FICHIER_PORT [DOSSIER_TLS [PLACE [OPTIONS]]]
Serves RACINE to one user; writes the port it listens on to FICHIER_PORT once ready.
With DOSSIER_TLS (not empty), makes a self-signed certificate there
(cert.pem, cle.pem) naming 127.0.0.1 only, and requires TLS on the control and data channels.
With PLACE (bytes, 0 or more), uploads fail with "No space left on device" once that many
bytes have been written in all: the disk of the receiving side is full, and the server says so
with the reply of RFC 959 (452), where pyftpdlib's own would lose the reason (a negative PLACE:
no limit). OPTIONS, separated by commas: "sans-ecrasement", RNTO refuses a name that exists, as
some servers do; "permissions=LETTRES", the user's permission letters of pyftpdlib ("elradfmwMT"
when not given: without "f" no rename, without "d" no deletion); "controle=DOSSIER", the renames that follow a DELE are refused (at RNTO) or
held (at RNFR) as the files of DOSSIER say (controle_renommages.py), and the files "ftp-..."
of DOSSIER below make the next command they name act then fail as a server might; each is removed
once used, and "<name>-atteint" written. A DELE there is one of a file other than an upload's
".part", an RNFR or RNTO one of a file with data (not the empty file of a trial):
  "ftp-efface-avant-renommage": the next RNFR first deletes its file (another program removing
      the upload), then answers as usual (550, no such file);
  "ftp-efface-avant-suppression": the next DELE first deletes its file (another client emptying
      the folder), then answers as usual (550, no such file);
  "ftp-coupe-apres-suppression": the next DELE deletes its file, then the session is closed
      without a reply;
  "ftp-arret-apres-suppression": the next DELE deletes its file, then the server ends at once,
      without a reply ("sans-reponse" in the file) or once the reply is sent ("apres-reponse");
  "ftp-renommage-fait-refuse": the next RNTO renames, then answers 553;
  "ftp-refuse-envoi" ("NAME" or "NAME|REPLY"): the next STOR of NAME, or of its upload's
      temporary name (".NAME.<digits>.part"), is answered with REPLY ("550 Upload refused." when
      not given), nothing written; a control file naming another file stays;
  "ftp-refuse-envois" ("NAME|REPLY"): the same for every STOR of NAME or of a temporary name of
      it, as long as the file is there (not used up; "-atteint" written at the first);
  "ftp-coupe-envoi" ("NAME"): the next STOR of NAME, or of its temporary name, closes the
      session without a reply, nothing written (the connection dropped at that upload).
"ftp-renommage-tardif" ("RANG MODE [SECONDES]") holds the RANG-th RNTO from then on (counted
over every session; 1: the next one): it gets no reply, and its rename is carried out late, as
MODE says: "delai", that many seconds later; "stor-debut", once the next STOR (of any session)
has opened its file; "stor-fin", once the next STOR has received its file whole; "signal", at
the signal; "jamais", never. The file renamed is measured then: its size (-1: it was gone), a
space and the target's name are written to "ftp-renommage-tardif-fait".
The signal is the file "ftp-signal" of the control folder (looked for every 20 ms, removed once
seen): the held commands waiting for it are then carried out, in the order they came.
With a control folder, the bytes received by each upload (STOR, whole or not) are appended to
its file "octets", one upload a line.
"dossier=SOUS:LETTRES" (in OPTIONS, repeatable) gives the user the permission letters LETTRES
in the folder SOUS of RACINE and below (it must exist at start).
With a control folder, the verb of every command received is appended to its file "commandes",
one a line, and the verbs that its file "inconnues" names (separated by commas) are answered as
unknown commands (500), as by a server without them. Its file "journal" gets a line per command:
the session's number (from 1, in the order of the connections), the verb and its argument (none
for USER and PASS), separated by spaces.
Servers of other kinds (OPTIONS):
  "non-vides-fixes": RNTO refuses to rename a file with data (empty files rename);
  "caches-refuses": STOR, APPE, RNTO and MKD refuse a name beginning with ".";
  "sans-creation": STOR and APPE refuse a name that does not exist (existing files are written);
  "liste-sans-caches": LIST, NLST and MLSD show no name beginning with ".";
  "lent=MS": each command is carried out and answered MS milliseconds after it came;
  "ensemble=N": the first STOR of each session waits until N sessions have sent theirs.
"""
import datetime
import errno
import logging
import ipaddress
import os
import sys

import controle_renommages
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def certificat(dossier):
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.x509.oid import NameOID

    cle = ec.generate_private_key(ec.SECP256R1())
    nom = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    maintenant = datetime.datetime.utcnow()
    cert = (x509.CertificateBuilder()
            .subject_name(nom).issuer_name(nom).public_key(cle.public_key())
            .serial_number(x509.random_serial_number())
            .not_valid_before(maintenant - datetime.timedelta(minutes=5))
            .not_valid_after(maintenant + datetime.timedelta(days=1))
            .add_extension(x509.SubjectAlternativeName([
                x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]), critical=False)
            .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
            .sign(cle, hashes.SHA256()))
    chemin_cert = os.path.join(dossier, "cert.pem")
    chemin_cle = os.path.join(dossier, "cle.pem")
    with open(chemin_cle, "wb") as f:
        f.write(cle.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))
    with open(chemin_cert, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    return chemin_cert, chemin_cle


class FichierLimite:
    """A file being written, which shares the server's remaining space with the others."""

    def __init__(self, fichier, place):
        self._fichier = fichier
        self._place = place

    def write(self, octets):
        if len(octets) > self._place[0]:
            raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))
        self._place[0] -= len(octets)
        return self._fichier.write(octets)

    def __getattr__(self, nom):
        return getattr(self._fichier, nom)


def systeme_limite(place):
    from pyftpdlib.filesystems import AbstractedFS

    reste = [place]

    class SystemeLimite(AbstractedFS):
        def open(self, filename, mode):
            fichier = super().open(filename, mode)
            if "w" in mode or "a" in mode or "+" in mode:
                return FichierLimite(fichier, reste)
            return fichier

    return SystemeLimite


def donnees_limitees(base):
    # The data channel keeps reading (and dropping) what comes once the disk is full, and the
    # reply goes when the client has sent everything: closing at once would reset a client still
    # sending, which would then never read the reply.
    class DonneesLimitees(base):
        plein = False

        def handle_error(self):
            erreur = sys.exc_info()[1]
            cause = erreur.args[0] if erreur is not None and erreur.args else None
            if isinstance(cause, OSError) and cause.errno == errno.ENOSPC:
                self.plein = True
                self._resp = ("452 %s; transfer aborted." % os.strerror(errno.ENOSPC), logging.warning)
                return
            super().handle_error()

        def handle_close(self):
            if self.plein:
                self.close()
                return
            super().handle_close()

    return DonneesLimitees


def consigne(dossier, nom):
    """The content of the control file `nom` (then removed, and "<nom>-atteint" written), or None."""
    chemin = os.path.join(dossier, nom)
    try:
        with open(chemin) as f:
            contenu = f.read().strip()
        os.unlink(chemin)
    except OSError:
        return None
    with open(chemin + "-atteint", "w") as f:
        f.write("1")
    return contenu


def consigne_envoi(dossier, nom, chemin, usee=True):
    """The content of the upload control file `nom` when it names the file of `chemin` (then
    used as by consigne, or with `usee` False left in place), or None."""
    try:
        with open(os.path.join(dossier, nom)) as f:
            contenu = f.read().strip()
    except OSError:
        return None
    cible = contenu.split("|", 1)[0]
    fichier = os.path.basename(chemin)
    if fichier != cible and not (fichier.startswith("." + cible + ".") and fichier.endswith(".part")):
        return None
    if not usee:
        with open(os.path.join(dossier, nom + "-atteint"), "w") as f:
            f.write("1")
        return contenu
    return consigne(dossier, nom)


# Renames held by "ftp-renommage-tardif" until a STOR: (mode, source, target).
renommages_en_attente = []
# What the signal carries out, in order.
au_signal = []


def guette_signal(dossier):
    if au_signal and consigne(dossier, "ftp-signal") is not None:
        faits = list(au_signal)
        del au_signal[:]
        for action in faits:
            action()


def renommage_tardif(dossier):
    """For this RNTO: how its held rename lands (["delai", "3"]...), or None when not held."""
    chemin = os.path.join(dossier, "ftp-renommage-tardif")
    try:
        with open(chemin) as f:
            champs = f.read().split()
        rang = int(champs[0])
    except (OSError, ValueError, IndexError):
        return None
    if rang > 1:
        with open(chemin + ".tmp", "w") as f:
            f.write(" ".join([str(rang - 1)] + champs[1:]))
        os.rename(chemin + ".tmp", chemin)
        return None
    consigne(dossier, "ftp-renommage-tardif")
    return champs[1:]


def atterrit(dossier, source, cible):
    try:
        taille = os.path.getsize(source)
        os.replace(source, cible)
    except OSError:
        taille = -1
    temporaire = os.path.join(dossier, "ftp-renommage-tardif-fait.tmp")
    with open(temporaire, "w") as f:
        f.write("%d %s" % (taille, os.path.basename(cible)))
    os.rename(temporaire, os.path.join(dossier, "ftp-renommage-tardif-fait"))


def atterrissages(dossier, mode):
    for attente in [r for r in renommages_en_attente if r[0] == mode]:
        renommages_en_attente.remove(attente)
        atterrit(dossier, attente[1], attente[2])


def octets_comptes(base, dossier):
    class OctetsComptes(base):
        compte = False

        def close(self):
            if self.receive and not self.compte:
                self.compte = True
                with open(os.path.join(dossier, "octets"), "a") as f:
                    f.write("%d\n" % self.tot_bytes_received)
            super().close()

    return OctetsComptes


def non_vide(chemin):
    """Whether `chemin` is a file with data (an upload, not the empty file of a trial)."""
    try:
        return bool(chemin) and os.path.isfile(chemin) and os.path.getsize(chemin) > 0
    except OSError:
        return False


def renommages_controles(base, dossier):
    sessions = [0]

    class RenommagesControles(base):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, **kwargs)
            sessions[0] += 1
            self.session = sessions[0]

        def on_file_received(self, file):
            atterrissages(dossier, "stor-fin")
            return super().on_file_received(file)

        def pre_process_command(self, line, cmd, arg):
            with open(os.path.join(dossier, "commandes"), "a") as f:
                f.write(cmd + "\n")
            with open(os.path.join(dossier, "journal"), "a", encoding="utf-8", errors="replace") as f:
                f.write("%d %s%s\n" % (self.session, cmd, "" if cmd in ("USER", "PASS") else " " + arg))
            try:
                with open(os.path.join(dossier, "inconnues")) as f:
                    inconnues = f.read().strip().split(",")
            except OSError:
                inconnues = []
            if cmd in inconnues:
                self.respond('500 Command "%s" not understood.' % cmd)
                return None
            return super().pre_process_command(line, cmd, arg)

        def ftp_DELE(self, path):
            if non_vide(path) and consigne(dossier, "ftp-efface-avant-suppression") is not None:
                os.remove(path)
            tardive = consigne(dossier, "ftp-suppression-tardive") if non_vide(path) else None
            if tardive is not None:
                def supprime():
                    try:
                        os.remove(path)
                    except OSError:
                        pass
                    with open(os.path.join(dossier, "ftp-suppression-tardive-faite"), "w") as f:
                        f.write("1")

                if tardive == "signal":
                    au_signal.append(supprime)
                else:
                    self.ioloop.call_later(float(tardive), supprime)
                return None
            if path.endswith(".part"):  # an upload's own file, not the old one
                return super().ftp_DELE(path)
            controle_renommages.note_suppression(dossier)
            coupe = consigne(dossier, "ftp-coupe-apres-suppression")
            arret = consigne(dossier, "ftp-arret-apres-suppression")
            if coupe is None and arret is None:
                return super().ftp_DELE(path)
            os.remove(path)
            if arret == "apres-reponse":
                self.respond("250 File removed.")
                self.initiate_send()
            if arret is not None:
                os._exit(0)
            self.close()
            return None

        def ftp_STOR(self, file, mode="w"):
            refus = consigne_envoi(dossier, "ftp-refuse-envoi", file)
            if refus is None:
                refus = consigne_envoi(dossier, "ftp-refuse-envois", file, False)
            if refus is not None:
                reponse = refus.split("|", 1)
                self.respond(reponse[1] if len(reponse) > 1 else "550 Upload refused.")
                return None
            if consigne_envoi(dossier, "ftp-coupe-envoi", file) is not None:
                self.close()
                return None
            retour = super().ftp_STOR(file, mode)
            atterrissages(dossier, "stor-debut")
            return retour

        def ftp_RNFR(self, path):
            if non_vide(path) and consigne(dossier, "ftp-efface-avant-renommage") is not None:
                os.remove(path)
            if controle_renommages.apres_suppression(dossier) and controle_renommages.bloque(dossier):
                return None
            return super().ftp_RNFR(path)

        def ftp_RNTO(self, path):
            tardif = renommage_tardif(dossier) if self._rnfr else None
            if tardif:
                source, self._rnfr = self._rnfr, None
                if tardif[0] == "delai":
                    self.ioloop.call_later(float(tardif[1]), atterrit, dossier, source, path)
                elif tardif[0] == "signal":
                    au_signal.append(lambda: atterrit(dossier, source, path))
                elif tardif[0] != "jamais":
                    renommages_en_attente.append((tardif[0], source, path))
                return None
            sans_reponse = consigne(dossier, "ftp-renommage-sans-reponse") if non_vide(self._rnfr) else None
            if sans_reponse is not None:
                source, self._rnfr = self._rnfr, None
                if sans_reponse == "arret":
                    os._exit(0)
                if sans_reponse == "fait":
                    os.rename(source, path)
                self.close()
                return None
            if non_vide(self._rnfr) and consigne(dossier, "ftp-renommage-fait-refuse") is not None:
                os.replace(self._rnfr, path)
                self._rnfr = None
                self.respond("553 Rename failed.")
                return None
            if (self._rnfr and controle_renommages.apres_suppression(dossier)
                    and controle_renommages.refuse(dossier)):
                self._rnfr = None
                self.respond("550 Rename refused.")
                return None
            return super().ftp_RNTO(path)

    return RenommagesControles


def cache(chemin):
    return os.path.basename(chemin).startswith(".")


def regles(base, options):
    """The server kinds of OPTIONS ("non-vides-fixes", "caches-refuses", "sans-creation")."""
    class Regles(base):
        def ftp_STOR(self, file, mode="w"):
            if "caches-refuses" in options and cache(file):
                self.respond("553 Hidden file names are not allowed.")
                return None
            if "sans-creation" in options and not os.path.lexists(file):
                self.respond("550 Creating files is not allowed.")
                return None
            return super().ftp_STOR(file, mode)

        def ftp_MKD(self, path):
            if "caches-refuses" in options and cache(path):
                self.respond("553 Hidden file names are not allowed.")
                return None
            return super().ftp_MKD(path)

        def ftp_RNTO(self, path):
            if self._rnfr and "caches-refuses" in options and cache(path):
                self._rnfr = None
                self.respond("553 Hidden file names are not allowed.")
                return None
            if "non-vides-fixes" in options and non_vide(self._rnfr):
                self._rnfr = None
                self.respond("550 Renaming a file with data is not allowed.")
                return None
            return super().ftp_RNTO(path)

    return Regles


def liste_sans_caches(base):
    class ListeSansCaches(base):
        def listdir(self, path):
            return [n for n in super().listdir(path) if not n.startswith(".")]

        def listdirinfo(self, path):
            return [n for n in super().listdirinfo(path) if not n.startswith(".")]

    return ListeSansCaches


def lent(base, delai, ensemble):
    """Commands carried out `delai` seconds after they came; the first STOR of each session held
    until `ensemble` sessions have sent theirs."""
    arrivees = []

    class Lent(base):
        premier_envoi = True

        def pre_process_command(self, line, cmd, arg):
            if cmd == "STOR" and self.premier_envoi and len(arrivees) < ensemble:
                self.premier_envoi = False
                arrivees.append((self, line, cmd, arg))
                if len(arrivees) == ensemble:
                    for session, l, c, a in arrivees:
                        session.ioloop.call_later(delai, session.differe, l, c, a)
                return None
            self.ioloop.call_later(delai, self.differe, line, cmd, arg)
            return None

        def differe(self, line, cmd, arg):
            if not self._closed:
                super().pre_process_command(line, cmd, arg)

    return Lent


def main():
    racine, utilisateur, mot_de_passe, fichier_port = sys.argv[1:5]
    tls = sys.argv[5] if len(sys.argv) > 5 else ""
    place = int(sys.argv[6]) if len(sys.argv) > 6 else -1
    options = sys.argv[7].split(",") if len(sys.argv) > 7 else []
    sans_ecrasement = "sans-ecrasement" in options
    controle = next((o[len("controle="):] for o in options if o.startswith("controle=")), None)
    permissions = next((o[len("permissions="):] for o in options if o.startswith("permissions=")), "elradfmwMT")
    autorisations = DummyAuthorizer()
    autorisations.add_user(utilisateur, mot_de_passe, racine, perm=permissions)
    for option in options:
        if option.startswith("dossier="):
            sous, lettres = option[len("dossier="):].split(":")
            autorisations.override_perm(utilisateur, os.path.join(racine, sous), lettres, recursive=True)
    if tls:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

        class DonneesTls(TLS_DTPHandler):
            # Clients may start the data channel's handshake before sending the transfer
            # command; the stock handler would take those bytes for a hang-up.
            def readable(self):
                if self._ssl_accepting:
                    return True
                return super().readable()

        gestionnaire = TLS_FTPHandler
        gestionnaire.dtp_handler = DonneesTls
        gestionnaire.certfile, gestionnaire.keyfile = certificat(tls)
        gestionnaire.tls_control_required = True
        gestionnaire.tls_data_required = True
    else:
        gestionnaire = FTPHandler
    gestionnaire.authorizer = autorisations
    if place >= 0:
        gestionnaire.abstracted_fs = systeme_limite(place)
        gestionnaire.dtp_handler = donnees_limitees(gestionnaire.dtp_handler)
    if "liste-sans-caches" in options:
        gestionnaire.abstracted_fs = liste_sans_caches(gestionnaire.abstracted_fs)
    if sans_ecrasement:
        base = gestionnaire

        class SansEcrasement(base):
            def ftp_RNTO(self, path):
                if self._rnfr and self.fs.lexists(path):
                    self._rnfr = None
                    self.respond("553 File exists.")
                    return None
                return super().ftp_RNTO(path)

        gestionnaire = SansEcrasement
    if {"non-vides-fixes", "caches-refuses", "sans-creation"} & set(options):
        gestionnaire = regles(gestionnaire, options)
    if controle:
        gestionnaire.dtp_handler = octets_comptes(gestionnaire.dtp_handler, controle)
        gestionnaire = renommages_controles(gestionnaire, controle)
    delai = next((int(o[len("lent="):]) for o in options if o.startswith("lent=")), 0)
    ensemble = next((int(o[len("ensemble="):]) for o in options if o.startswith("ensemble=")), 0)
    if delai > 0 or ensemble > 1:
        gestionnaire = lent(gestionnaire, delai / 1000.0, ensemble)
    gestionnaire.passive_ports = None
    logging.basicConfig(level=logging.WARNING)
    serveur = FTPServer(("127.0.0.1", 0), gestionnaire)
    if controle:
        serveur.ioloop.call_every(0.02, guette_signal, controle)
    port = serveur.socket.getsockname()[1]
    temporaire = fichier_port + ".tmp"
    with open(temporaire, "w") as f:
        f.write(str(port))
    os.rename(temporaire, fichier_port)
    serveur.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
