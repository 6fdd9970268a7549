#pragma once
// Settings of an import processing step (TypeTraitement 9) as the import editor holds them
// between loading and saving: the keys of the step's tpl_config, the file's columns
// ("tpl_colonnes_fichier" of "tpl_col") and the correspondences ("tpl_colonne"). Values are kept
// as stored; the editor's lists decide what they select.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TListeStrings;
class TParamGeneraux;
class TStructureQRB;
class TtplBlocQRB;

// One column of the file to import.
class TPtesColonneSource {
public:
    std::string NomColonne;
    std::string Format;   // empty: no specific format; else a type letter, ";" and its settings
};

// Which target field receives which file column or formula value, and when.
class TPtesCorrespondanceImport {
public:
    std::string ColonneSource;
    std::string FormuleSource;
    std::string ChampCible;       // upper-case TABLE.FIELD
    bool EnCreation = true;
    bool EnModification = true;
};

using TColonnesSource = std::vector<std::unique_ptr<TPtesColonneSource>>;
using TCorrespondancesImport = std::vector<std::unique_ptr<TPtesCorrespondanceImport>>;

enum class TypeDedoublonnage { Aucun, Standard, Expert };

// The messages of a refused save, in the order they are checked.
enum class RefusImport { Aucun, Table, Separateur, NomJournal, NomArchivage };

class TParamImport {
public:
    std::string TableBDD;
    std::string CheminFichier;        // base-folder token; empty when none is selected
    std::string NomFichier;
    std::string Separateur;           // as shown: "TAB" for the stored "\t"
    std::string Delimiteur;
    std::string ConditionGenerale;
    TypeDedoublonnage Dedoublonnage = TypeDedoublonnage::Aucun;
    std::string ChampDedoublonnage;   // standard: the target field
    std::string ColonneDedoublonnage; // standard: the file column's name
    std::string FiltreExpert;
    bool ModifierSiDoublon = false, CreationInterdite = false, MiseABlancAvantImport = false;
    std::string FmlMultiUsers;
    bool SuppressionFichierApresImport = false, ImportNonTraiteSiFichierAbsent = false;
    bool FichierSansEntete = false;
    bool ConversionUtf8 = false;      // saved only when the dossier is UTF-8 (the box is shown)
    bool ActiverJournal = false;
    std::string CheminBaseJournal, NomFichierJournal;
    bool JournalRecapitulatif = true, JournalErreurs = false, JournalEnregAjoutes = false,
         JournalEnregModifies = false, JournalEnregIgnores = false;
    bool ActiverArchivage = false;
    std::string CheminBaseArchivage, NomFichierArchivage;
    TColonnesSource Colonnes;
    TCorrespondancesImport Correspondances;

    // Reads the first tpl_traitement of the document; false (everything emptied) when none.
    // An absent base folder reads as the first token.
    bool Charge(const TStructureQRB& document);
    // The first refusal of a save, none when the settings may be written.
    RefusImport Valide() const;
    // Validates, then writes into the step (its tpl_config made when it has none); false, the
    // document untouched, without a step or when refused. `dossierUTF8`: the conversion box
    // is shown.
    bool Sauve(TStructureQRB& document, bool dossierUTF8) const;
};

// The message of a refusal (8-bit); empty for none.
std::string_view MessageRefusImport(RefusImport refus);

// The base folders and the separator's stored form: steps/FichierEtape.h.
// Label of a file column's format: "Numérique", "Date", "Heure" or "Alpha-numérique" (8-bit).
std::string_view LibelleTypeFormat(std::string_view format);
// The standard de-duplication value and its reading: field and column name.
std::string ValeurDedoublonnage(std::string_view champ, std::string_view colonne);
void LitDedoublonnage(std::string_view valeur, std::string& champ, std::string& colonne);
// The column names that a file's first line proposes: the line split on the separator as shown
// (no quote, no limit), each part rid of the delimiter text; "Colonne1", "Colonne2"… for a file
// without header. False (`noms` untouched) when the file cannot be read, its first line is empty
// or reaches 60,000 characters.
bool LitEnteteFichier(const std::string& chemin, std::string_view separateur, std::string_view delimiteur,
                      bool sansEntete, std::vector<std::string>& noms);
// Folder first shown to pick a sample file: the dossier's "work" folder and the sub-folder of
// the base folder when it is one of the three work folders.
std::string RepertoireEchantillon(const std::string& repDossier, std::string_view cheminBase);
// The names of the file columns, for the formula editor and the filter builder.
void NomsColonnes(const TColonnesSource& colonnes, TListeStrings& noms);
