#pragma once
// The lists of the upload and picture dialogs as plain values: the base-folder tokens, the
// tables that can receive a file and the fields offered for each role.
#include <string>
#include <vector>

class TGestionnaireBDD;
class TParamGeneraux;

// The base-folder tokens offered: "<REP_DOSSIER_WORK_SYSTEM>", "<REP_SYSTEM_IMAGES>" with
// `avecImages`, and "<REP_DOSSIER_PRIVE1>" to "<REP_DOSSIER_PRIVE3>" for the private folders
// set in the general settings; sorted without regard to case, as the lists show them.
std::vector<std::string> JetonsRepertoireBase(const TParamGeneraux* generaux, bool avecImages);

// The tables having a field whose type letter does not occur in "A;N;D;H;DH;M;B;V" (a plain
// substring test: "L", "T" or "R" fields qualify), in the description's order.
std::vector<std::string> TablesUpload(const TGestionnaireBDD& bdd);

// The fields of a table by role, upper-case full names.
struct TChampsUpload {
    std::vector<std::string> contenus;     // type "L"
    std::vector<std::string> noms;         // "A" ending with "_FICHIER_NOM"
    std::vector<std::string> types;        // "A" ending with "_FICHIER_TYPE"
    std::vector<std::string> tailles;      // "N" ending with "_FICHIER_TAILLE"
    std::vector<std::string> dates;        // "T" ending with "_FICHIER_DATE"
    std::vector<std::string> initialises;  // any type, full name without ".ID_"
};
TChampsUpload ChampsUpload(const TGestionnaireBDD& bdd, const std::string& table);
