#!/usr/bin/env python3
"""SFTP subsystem for the tests: OpenSSH's sftp-server behind a relay that can refuse or hold
the renames onto a final name (a name not ending in ".part"), posix-renames included, which the
relay journals and counts as renames (18). Deletions and renames of hidden uploads (a name
ending in ".part": the deletion of one, a rename onto one) pass untouched by the controls below:
they aim at the deletions of the folder's files and the renames onto the final name.

serveur_sftp.py DOSSIER_CONTROLE [OPTION...]
The OPTIONs go to sftp-server ("-P rename,remove": the requests it refuses).
Those renames are refused (a failure status) or held as the files of DOSSIER_CONTROLE say
(controle_renommages.py); a held rename holds the session: no later request of it gets a reply.
The same files can lose a deletion's or a rename's reply and end the session, stop the server
after a deletion, delete a deletion's file or a rename's source file just before it, hold a deletion (alone, or with the rest
of its session) before it reaches the server, leave every rename without reply, hold a request
until the test has stopped the client, refuse every stat, or answer a request for another id.
Every request is written to the file "journal" there, and the data length of each write to the file "ecritures" (a line each). Every
other request passes unchanged.
"""
import os
import struct
import subprocess
import sys
import threading
import time

import controle_renommages

# The test's sftp-server (the unpacked one, tests/support/ServeursLocaux.h), else the system's.
SERVEUR = os.environ.get("VT_SFTP_SERVER") or "/usr/lib/openssh/sftp-server"
OUVERTURE_DOSSIER, SUPPRESSION, RENOMMAGE, ETAT, ETENDUE = 11, 13, 18, 101, 200
RENOMMAGE_POSIX = b"posix-rename@openssh.com"
LSTAT, STAT = 7, 17
ECHEC, PERMISSION_REFUSEE = 4, 3
ECRITURE = 6
# The number that "retient-jusqu-au-signal" gives the renames onto a name that is not a temporary
# upload (counted apart: "118 1" is the first rename onto a final name of the session).
RENOMMAGE_FINAL = 118
# The requests whose first field is a path (the others start with a handle).
AVEC_CHEMIN = {3, 7, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20}


def lit(flux, n):
    donnees = b""
    while len(donnees) < n:
        bloc = flux.read(n - len(donnees))
        if not bloc:
            return None
        donnees += bloc
    return donnees


def paquet(flux):
    tete = lit(flux, 4)
    if tete is None:
        return None
    corps = lit(flux, struct.unpack(">I", tete)[0])
    return None if corps is None else tete + corps


def chaine_a(paquet, debut):
    """The string field at `debut` of a packet, and the offset past it."""
    n = struct.unpack(">I", paquet[debut:debut + 4])[0]
    return paquet[debut + 4:debut + 4 + n], debut + 4 + n


def temporaire(chemin):
    return chemin.endswith(b".part")


def chaine(texte):
    octets = texte.encode()
    return struct.pack(">I", len(octets)) + octets


def main():
    dossier = sys.argv[1]
    serveur = subprocess.Popen([SERVEUR] + sys.argv[2:], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    entree, sortie = sys.stdin.buffer, sys.stdout.buffer
    verrou = threading.Lock()

    def envoie(octets):
        with verrou:
            sortie.write(octets)
            sortie.flush()

    # The id of the deletion whose reply ends the session: [id, whether the server stops first].
    fin = [None, False]

    def reponses():
        while True:
            p = paquet(serveur.stdout)
            if p is None:
                return
            if fin[0] is not None and p[4] == ETAT and p[5:9] == fin[0]:
                if fin[1]:
                    controle_renommages.arrete_ecoute(dossier)
                    envoie(p)
                os._exit(0)
            envoie(p)

    threading.Thread(target=reponses, daemon=True).start()

    def vers_serveur(octets):
        with verrou_serveur:
            serveur.stdin.write(octets)
            serveur.stdin.flush()

    def plus_tard(octets, delai):
        time.sleep(delai)
        vers_serveur(octets)

    verrou_serveur = threading.Lock()
    retenues = []
    bloque = False
    rangs = {}
    while True:
        p = paquet(entree)
        if p is None:
            break
        genre = p[4]
        if bloque:
            continue
        # Where the paths start: past the id, and past the name of an extended request.
        debut = 9
        if genre == ETENDUE and chaine_a(p, 9)[0] == RENOMMAGE_POSIX:
            genre, debut = RENOMMAGE, chaine_a(p, 9)[1]
        rangs[genre] = rangs.get(genre, 0) + 1
        controle_renommages.note_requete(dossier, genre, chaine_a(p, debut)[0] if genre in AVEC_CHEMIN else None)
        if genre == ECRITURE:
            # Handle, offset (8 bytes), then the data.
            donnees = chaine_a(p, chaine_a(p, 9)[1] + 8)[0]
            with open(os.path.join(dossier, "ecritures"), "a") as f:
                f.write("%d\n" % len(donnees))
        controle_renommages.retient_jusqu_au_signal(dossier, genre, rangs[genre])
        if controle_renommages.vise(dossier, "repond-autre-id", genre, rangs[genre]):
            ident = (struct.unpack(">I", p[5:9])[0] + 1000) & 0xFFFFFFFF
            corps = bytes([ETAT]) + struct.pack(">I", ident) + struct.pack(">I", 0) + chaine("") + chaine("")
            envoie(struct.pack(">I", len(corps)) + corps)
            continue
        if genre == RENOMMAGE and not temporaire(chaine_a(p, chaine_a(p, debut)[1])[0]):
            rangs[RENOMMAGE_FINAL] = rangs.get(RENOMMAGE_FINAL, 0) + 1
            controle_renommages.retient_jusqu_au_signal(dossier, RENOMMAGE_FINAL, rangs[RENOMMAGE_FINAL])
        if genre in (LSTAT, STAT) and controle_renommages.refuse_etats(dossier):
            corps = bytes([ETAT]) + p[5:9] + struct.pack(">I", PERMISSION_REFUSEE) + chaine("stat refused") + chaine("")
            envoie(struct.pack(">I", len(corps)) + corps)
            continue
        # The path a deletion removes, the target of a rename.
        cible = None
        if genre == SUPPRESSION:
            cible = chaine_a(p, 9)[0]
        elif genre == RENOMMAGE:
            cible = chaine_a(p, chaine_a(p, debut)[1])[0]
        controle = cible is not None and not temporaire(cible)
        if genre == RENOMMAGE and controle and controle_renommages.sans_reponse_renommages(dossier):
            bloque = True
            continue
        if genre == SUPPRESSION and controle:
            delai = controle_renommages.prend_valeur(dossier, "retient-suppression")
            coupe = delai is None
            if coupe:
                delai = controle_renommages.prend_valeur(dossier, "coupe-et-retient-suppression")
            if delai is not None:
                controle_renommages.note_suppression(dossier)
                retenue = threading.Thread(target=plus_tard, args=(p, float(delai)))
                retenue.start()
                retenues.append(retenue)
                if coupe:
                    controle_renommages.coupe_connexion()
                continue
            delai = controle_renommages.prend_valeur(dossier, "retient-session-suppression")
            if delai is not None:
                # A server busy in a slow unlink: nothing of the session is read meanwhile.
                time.sleep(float(delai))
        if genre == SUPPRESSION and controle:
            controle_renommages.note_suppression(dossier)
            if controle_renommages.prend(dossier, "retire-avant-suppression"):
                try:
                    os.unlink(cible)
                except OSError:
                    pass
            if controle_renommages.prend(dossier, "perd-reponse-suppression"):
                fin[:] = [p[5:9], False]
            elif controle_renommages.prend(dossier, "meurt-apres-suppression"):
                fin[:] = [p[5:9], True]
        if genre == RENOMMAGE and controle and controle_renommages.prend(dossier, "perd-reponse-renommage"):
            fin[:] = [p[5:9], False]
        if genre == RENOMMAGE and controle and controle_renommages.prend(dossier, "retire-temporaire-avant-renommage"):
            source = chaine_a(p, debut)[0]
            try:
                os.unlink(source)
            except OSError:
                pass
        if genre == RENOMMAGE and controle:
            ident = p[5:9]
            if controle_renommages.bloque(dossier):
                bloque = True
                continue
            if controle_renommages.refuse(dossier):
                corps = bytes([ETAT]) + ident + struct.pack(">I", ECHEC) + chaine("rename refused") + chaine("")
                envoie(struct.pack(">I", len(corps)) + corps)
                continue
        vers_serveur(p)
        # Nothing after a deletion whose reply ends the session reaches the server.
        bloque = fin[0] is not None
    # A held deletion reaches the server after its session ended too.
    for retenue in retenues:
        retenue.join()
    serveur.stdin.close()
    serveur.wait()


if __name__ == "__main__":
    main()
