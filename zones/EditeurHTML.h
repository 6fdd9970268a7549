#pragma once
// The exchanges of the HTML text editor with the local site's editor scripts: the text is handed
// to "html_editor_set.php", edited in the page "html_editor_main.php", fetched back from the
// dossier's work/tmp on the site and the site's copy deleted with "html_editor_del.php". The
// window that shows the page is on the widget side (zones/qt/FenEditeurHTML.h).
//
// Every exchange is synchronous and bounded in time; the first failed one (no answer, or an HTTP
// error status) sets the failed state, after which no request is made.
#include <string>

#include "platform/Http.h"

// What an editor is built with.
struct TParamEditeurHTML {
    std::string UrlSite;          // UrlSite of the dossier's local site; empty when none
    std::string RepDossier;       // the dossier's folder
    std::string RepBase;          // the builder's base folder (holds the dossiers' folders)
    bool AvecListeChamps = false;
    std::string ListeChamps;      // ";"-separated field names, written to champs.txt
    bool AvecBoutonSauver = false;
    bool AvecPalette = false;
};

// The settings of the open dossier: its local site's URL and its folders (all empty without an
// open dossier or database description).
TParamEditeurHTML ParamEditeurHTMLDossier();

class TEchangesEditeurHTML {
public:
    // Delays of every request: a dead site costs at most a few seconds.
    static constexpr int DelaiConnexionMs = 3000;
    static constexpr int DelaiLectureMs = 10000;

    explicit TEchangesEditeurHTML(TParamEditeurHTML param);

    // The site URL with "http://" in front when it holds no "http" (lower case) anywhere.
    static std::string DonneAdresseSite(const std::string& urlSite);
    // The dossier folder without the base folder (any case, every occurrence), "\" as "/".
    static std::string DonneCheminDossier(const std::string& repDossier, const std::string& repBase);
    // A name for a file on the site or on the disk, unique within the process and very unlikely
    // to be shared with another process: an 8-character time stamp, then a counter and a random
    // part, in letters and digits.
    static std::string NouveauNomUnique();
    // Two upper-case hexadecimal digits per byte.
    static std::string Hexa(const std::string& texte);
    // The text up to the first CR (a lone LF does not end it); the whole text without one.
    static std::string PremiereLigne(const std::string& texte);

    // Stores the text as the target, then, unless failed, writes champs.txt (with the field
    // list and the save button) and hands the text to the site; on failure shows the connection
    // message. True when the editor page can be shown.
    bool ChargeTexte(const std::string& texte);
    // The address of the editor page, with a fresh anti-cache token.
    std::string DonneUrlPageEdition() const;
    // With the save button and unless failed, fetches the stored text into the target (the
    // connection message on failure); then, unless failed, asks the site to delete its copy.
    // Gives the target.
    std::string RecupereTexte();
    // The fetch step of RecupereTexte alone.
    void LitFichierStockage();
    // The page could not be shown: failed, without a message.
    void SignaleEchecNavigation() { echec_ = true; }

    bool Echec() const { return echec_; }
    const std::string& DonneCible() const { return cible_; }
    const std::string& DonneAdresse() const { return adresseSite_; }
    const std::string& DonneBaseEditeur() const { return baseEditeur_; }
    const std::string& DonneCheminDossier() const { return cheminDossier_; }
    // The dossier path followed by "/work/tmp".
    std::string DonneRepertoireTmp() const { return cheminDossier_ + "/work/tmp"; }
    const std::string& DonneNomStockage() const { return nomStockage_; }
    const std::string& DonneNomTelechargement() const { return nomTelechargement_; }
    const TParamEditeurHTML& DonneParam() const { return param_; }
    // The local file of the field list.
    std::string DonneFichierChamps() const;
    // The local file the fetched text passes through (in the system's temporary folder).
    std::string DonneFichierTelechargement() const;

private:
    plat::ClientHttp Client() const;

    TParamEditeurHTML param_;
    std::string adresseSite_;
    std::string baseEditeur_;
    std::string cheminDossier_;
    std::string nomStockage_;
    std::string nomTelechargement_;
    std::string cible_;
    bool echec_ = false;
};
