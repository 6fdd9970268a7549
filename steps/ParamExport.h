#pragma once
// Settings of an export step (TypeTraitement 8) as the export editor holds them between loading
// and saving: the keys of the step's tpl_config, the exported columns ("tpl_colonne" blocks)
// and the Excel presentation.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "steps/PtesColonneExportees.h"
#include "steps/StructureExcel.h"

class TGestionnaireBDD;
class TParamGeneraux;
class TStructureQRB;

class TParamExport {
public:
    std::string NomFichier, TableBDD, JointureBDD, FiltreFixeBDD, TriBDD, RegroupementBDD, FiltreRegroupementBDD,
        NomFichierQrbAppelant;
    std::string CheminFichier;          // the selected base folder; empty for none
    bool Excel = false;
    bool ConversionAnsi = false;        // UTF-8 dossiers only
    bool TailleFixe = false;
    std::string Separateur;             // as shown: "TAB" for a tab
    std::string Delimiteur;
    bool LigneEntete = false;
    bool FichierGenereAucuneDonnee = true;
    std::vector<std::unique_ptr<TPtesColonneExportees>> Colonnes;
    std::unique_ptr<TStructureExcel> ParametresExcel; // bound to the step block; none without one

    // Reads the first tpl_traitement of the document; false (everything emptied) when none.
    // `generaux`: the dossier's settings (character set, private folders); may be null.
    bool Charge(const TStructureQRB& document, const TParamGeneraux* generaux);
    // Writes the step; false, the document untouched, without a step (`refus` empty) or when a
    // required text is missing (`refus` the message).
    bool Sauve(TStructureQRB& document, const TParamGeneraux* generaux, std::string_view* refus = nullptr) const;
};

// The columns made from every field of the tables, sorted by name: header the field's first
// label (its name when it has none). Pure aggregate virtual fields get none; true when one was
// met. Fields behind an alias are included, named after the alias.
bool ColonnesAutomatiques(const TGestionnaireBDD& bdd, const std::string& tables,
                          std::vector<std::unique_ptr<TPtesColonneExportees>>& colonnes);
