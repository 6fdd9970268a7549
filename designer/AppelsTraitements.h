#pragma once
// The QRBs that call a QRB: each QRB lists its callers in its own tpl_general as
// "TraitementAppelant%d" = "<caller>;<task>" (caller relative to the dossier's system\config,
// with "/"; task the NomCle of the caller's tpl_lien), numbered from 1 until one is missing.
// Every operation reads the other QRBs into documents of its own; the current document
// (StructureQRBCourante) is never replaced. A caller or target name that would leave the
// dossier's system\config folder (absolute, drive, "..") is treated as a file that cannot be read.
#include <string>
#include <vector>

class TListeTabStrings;
class TStructureQRB;

// What the main window offers the return to a caller; installed by the main window
// (plat::Service<TServiceTraitementAppelant>()). The defaults choose nothing and open nothing.
class TServiceTraitementAppelant {
public:
    virtual ~TServiceTraitementAppelant() = default;
    // The chooser of the caller among the entries ("<caller>;<task>" each, the caller part
    // listed, none selected); false when cancelled, else `choix` holds the chosen caller.
    virtual bool ChoisitAppelant(const std::vector<std::string>& /*entrees*/, std::string& /*choix*/)
    {
        return false;
    }
    // Opens the QRB file `chemin` in the main window (`nomFichier`: its last component), asking
    // about saving the current QRB first.
    virtual void OuvreQRB(const std::string& /*chemin*/, const std::string& /*nomFichier*/) {}
};

// Caller and task of an entry: split at every ";", the first two parts (an entry without ";"
// has an empty task).
void DecoupeEntreeAppelant(const std::string& entree, std::string& appelant, std::string& tache);
// The values of "TraitementAppelant1", "TraitementAppelant2", … of the document's tpl_general,
// up to the first number that is missing.
std::vector<std::string> LitEntreesAppelants(const TStructureQRB& document);

// Records the current document as a caller of `qrbAppele` (relative name) through `tache`, in
// that QRB's file: one entry per caller, the latest task kept. Nothing when that QRB cannot be
// read or no document is current.
void EnregistreTraitementAppelant(const std::string& qrbAppele, const std::string& tache);
// True when the entry's caller can be read and, unless `zonesSeulement`, its task still calls the
// current document. With a table, the caller's value zones and (tasks only) the task's variables
// are added to it, none twice.
bool VerifieTraitementAppelant(const std::string& entree, TListeTabStrings* table, bool zonesSeulement);
// Drops the current document's invalid entries (the others renumbered from 1) and fills the
// table. The document is untouched when every entry is valid, and never marked modified.
void NettoieTraitementsAppelants(TListeTabStrings* table, bool zonesSeulement);
// Adds the value zones of the input screens of every caller.
void RecenseZonesAppelants(TListeTabStrings& table);
// Adds the container zones of every caller (of one entry's caller), from their zone lines.
void RecenseConteneursAppelants(TListeTabStrings& table);
void RecenseConteneursAppelant(const std::string& entree, TListeTabStrings& table);
// Opens a caller of the current document in the main window, after cleaning its entries; with
// several, the user chooses; with none, the information "Aucun traitement appelant trouvé".
void RetourneTraitementAppelant();
