#pragma once
// Folder trees: TStructRepertoire scans a folder recursively into TStructRepertoireData
// records (matching file names and sub-folders), then deletes or copies the scanned tree,
// fills a tree view and/or a list of relative paths, and keeps the QRB files of wanted kinds.
// Free functions list one folder. Paths are 8-bit text; sub-folder paths are built with "\"
// (platform/Fichiers.h makes them work). Everything runs on the GUI thread: deletion and
// copy let it process its pending events (plat::TraiteMessagesEnAttente). A scan enters each
// real folder once: a link to a folder already scanned (a loop) is left out.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/ListeStrings.h"

// A control whose text can be set: the progress texts of deletion and copy.
class TControleTexte {
public:
    virtual ~TControleTexte() = default;
    virtual void FixeTexte(const std::string& texte) = 0;
};

// A tree-view control as RemplitArbre fills it; nodes are opaque handles of the control.
class TArbreVue {
public:
    using Noeud = void*;
    virtual ~TArbreVue() = default;
    virtual void Vide() = 0;
    // A node added as the last child of parent (top level when null).
    virtual Noeud AjouteNoeud(Noeud parent, const std::string& texte) = 0;
    // Image index and selected-image index of the node.
    virtual void FixeImage(Noeud noeud, int indiceImage) = 0;
    virtual void Deploie(Noeud noeud) = 0;
};

// One scanned folder.
class TStructRepertoireData {
public:
    TStructRepertoireData() = default;
    TStructRepertoireData(const TStructRepertoireData&) = delete;
    TStructRepertoireData& operator=(const TStructRepertoireData&) = delete;

    std::string Chemin;   // the root: as given to Parcourt; others: parent + "\" + name
    std::string Nom;      // the root: the display name
    std::vector<std::unique_ptr<TStructRepertoireData>> SousRepertoires;   // file-system order
    TListeStrings Fichiers;         // names (with a date suffix when asked)
    TListeStrings ImagesFichiers;   // image indexes (decimal), parallel to Fichiers after FiltreFichiersQRB
};

class TStructRepertoire {
public:
    TStructRepertoire() = default;
    TStructRepertoire(const TStructRepertoire&) = delete;
    TStructRepertoire& operator=(const TStructRepertoire&) = delete;

    TStructRepertoireData Racine;
    TListeStrings* ListeResultat = nullptr;   // not owned: full path of every file found
    bool AjouteDateHeure = false;             // entries get "\t%04d-%02d-%02d\t%02d:%02d:%02d"
    std::string RepertoireDestination;        // of CopieArborescence
    std::string DateMinimum;                  // "%04d%02d%02d"; older files are not listed
    bool Recursif = true;
    bool IgnoreFichiersRacine = false;        // the root's files stay out of ListeResultat
    int NbFichiers = 0;
    int NbCopies = 0;
    TControleTexte* LibelleProgression = nullptr;   // not owned
    TControleTexte* LibelleTotal = nullptr;         // not owned
    std::string PrefixeDestination;           // UNC prefix of the copy's destination
    std::string MessageErreur;                // of the last failed copy

    // 1 when the root folder exists and was scanned, 0 otherwise (the old tree stays).
    // Masks: separated by "," ("*.*" when none). Filter: see ListeFichiersMasque.
    int Parcourt(std::string_view racine, std::string_view nomAffiche,
                 std::optional<std::string_view> masques = std::nullopt, TListeStrings* resultat = nullptr,
                 bool recursif = true, std::string_view filtre = {});
    void Vide();
    void ParcourtDossier(TStructRepertoireData& dossier, std::optional<std::string_view> masques,
                         std::string_view filtre);
    // Deletes the scanned files (and the scanned folders: sub-folders always, this one when
    // supprimeDossier). Null: the root. Failures are passed over.
    void SupprimeArborescence(TStructRepertoireData* dossier, bool supprimeDossier, bool effaceAttributs);
    // Copies the scanned tree below RepertoireDestination; false with MessageErreur at the first
    // folder or file that fails. nouvelleDate applies to the files of the starting folder only.
    bool CopieArborescence(TStructRepertoireData* dossier = nullptr, bool nouvelleDate = false);
    // Fills the tree and/or the list (relative paths with "/") with the folders that hold files.
    void RemplitArbre(TArbreVue* arbre, TStructRepertoireData* dossier = nullptr,
                      TArbreVue::Noeud parent = nullptr, TListeStrings* liste = nullptr);
    bool ContientFichiers(const TStructRepertoireData& dossier) const;
    // The first "TypeTraitement" value of a QRB file that the mask allows (its kind bit) and a
    // "TypePanneau" value seen before it; both -1 when not found.
    bool ClasseFichierQRB(std::string_view chemin, int& genre, int& panneau, int masque);
    // Keeps the QRB files of the wanted kinds (selector 1: all, 2: forms, else a kind mask)
    // and, with selector 2, of the wanted panel type; gives each an image index by kind.
    void FiltreFichiersQRB(TStructRepertoireData* dossier, int selecteur, int typePanneau);

private:
    bool CreeNiveaux(const std::string& cible);

    // Device and inode of the folders entered by the current scan.
    std::set<std::pair<uint64_t, uint64_t>> vus_;
};

// Appends the names of the sub-folders of the folder.
void ListeSousRepertoires(std::string_view chemin, TListeStrings& liste);
// ListeFichiersMasque once per mask of the ","-separated list ("*.*" when none).
void ListeFichiers(std::string_view chemin, TListeStrings& liste, std::optional<std::string_view> masques = std::nullopt,
                   std::string_view dateMinimum = {}, bool suffixeDate = false, std::string_view filtre = {});
// Appends the files of the folder that match the mask. A mask whose extension holds no "*"
// lists only files whose extension has the same length ("*.htm" does not list ".html").
// suffixeDate: name + TAB + date + TAB + time (dateMinimum then unused); else files dated
// before dateMinimum are left out. Filter: words separated by ";" (all must occur) or ","
// (one must occur), trimmed, searched ignoring case; empty: every file.
void ListeFichiersMasque(std::string_view chemin, TListeStrings& liste, std::string_view masque,
                         std::string_view dateMinimum = {}, bool suffixeDate = false,
                         std::string_view filtre = {});
