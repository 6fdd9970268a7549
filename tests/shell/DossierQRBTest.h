/*
 * Fills the system/config folder of a given dossier with small text files, so that tests which
 * read or sort such files share one known tree. TypeTraitement takes each value from 0 to 13 at
 * least once, and some files add a TypePanneau. A few entries are there as exceptions: a .txt file
 * with a type, a .qrb file without one, and a folder holding only an empty file.
 */
#pragma once
// A scratch dossier whose system/config holds QRB files of every kind, in sub-folders.
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace vttest {

inline void EcritDossierQRB(const std::filesystem::path& dossier)
{
    namespace fs = std::filesystem;
    const fs::path config = dossier / "system" / "config";
    const struct {
        const char* chemin;
        const char* contenu;
    } fichiers[] = {
        {"centre.qrb", "[tpl_page]\r\nTypeTraitement=0\r\n"},
        {"haut.qrb", "TypePanneau=2\r\nTypeTraitement=2\r\n"},
        {"gauche.qrb", "TypePanneau=3\r\nTypeTraitement=3\r\n"},
        {"droit.qrb", "TypePanneau=4\r\nTypeTraitement=5\r\n"},
        {"bas.qrb", "TypePanneau=13\r\nTypeTraitement=0\r\n"},
        {"acces.qrb", "TypePanneau=5\r\nTypeTraitement=0\r\n"},
        {"agenda.qrb", "TypeTraitement=6\r\n"},
        {"scan.qrb", "TypeTraitement=10\r\n"},
        {"notes.txt", "TypeTraitement=0\r\n"},
        {"cubes/Cube_Ventes.qrb", "TypeTraitement=12\r\n"},
        {"cubes/cube_stock.qrb", "TypeTraitement=13\r\n"},
        {"planning/plan.qrb", "TypeTraitement=7\r\n"},
        {"editions/facture.qrb", "TypeTraitement=4\r\n"},
        {"editions/annexes/bon.qrb", "TypeTraitement=11\r\n"},
        {"echanges/export_clients.qrb", "TypeTraitement=8\r\n"},
        {"echanges/import_clients.qrb", "TypeTraitement=9\r\n"},
        {"interne/seul.qrb", "TypeTraitement=1\r\n"},
        {"interne/sans_type.qrb", "[tpl_page]\r\n"},
        {"vide/.garde", ""},
    };
    // The parent folder is created before each write, and one that already exists is accepted, so
    // entries may come in any order.
    for (const auto& f : fichiers) {
        const fs::path p = config / f.chemin;
        fs::create_directories(p.parent_path());
        WriteBytes(p, f.contenu);
    }
}

} // namespace vttest
