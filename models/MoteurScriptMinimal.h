#pragma once
// The least model-script engine: a complete-QRB model (mode 1) is copied byte for byte into a
// new QRB of the dossier's system\config whose name the user gives; the other modes need the
// full script engine and report that it is missing.
#include <functional>
#include <string>

#include "models/ScriptModele.h"

class TMoteurScriptMinimal : public TServiceScriptModele {
public:
    // Asks for the new file (the folder proposed and the proposed name); empty when cancelled.
    // Gives a full path or a bare name, placed in the proposed folder.
    std::function<std::string(const std::string& repertoire, const std::string& nomPropose)> DemandeNom;
    // The dossier folder new QRBs go under; by default the open dossier's.
    std::function<std::string()> RepDossier;

    bool ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& appel) override;
};

// The QRB path for a name typed by the user: the name normalised (NormaliseNomFichier) with
// ".qrb", in `repertoire` unless the name holds a folder of its own.
std::string CheminNouveauQRB(const std::string& repertoire, const std::string& saisie);
