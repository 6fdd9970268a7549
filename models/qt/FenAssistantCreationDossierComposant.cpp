/*
 * Lets the user walk a folder list to the place in the open dossier that receives a component,
 * then copies the component's QRB files there. OuvreRepertoire sets RepertoireCourant and
 * refreshes the list and the read-only relative path with it. ValideOk rebuilds the target from
 * that relative path, so the displayed text is working data, not decoration. Every question about
 * replacement is settled before the first copy, and resultat_ is written only once all copies have
 * succeeded.
 */
#include "models/qt/FenAssistantCreationDossierComposant.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/EsBinaire.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "models/qt/FenNouveauDossier.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

namespace {

using namespace plat::litteraux;

constexpr std::string_view Titre = "Localisation du composant";
constexpr std::string_view Consigne = "Sélectionnez le dossier dans lequel le composant sera installé"_ansi;
constexpr std::string_view LibelleDossier = "Dossier d'installation du composant :";
constexpr std::string_view NouveauDossier = "Nouveau dossier";
constexpr std::string_view Erreur = "Erreur";
constexpr std::string_view MsgCreationRepertoire = "Répertoire <%s> impossible à créer"_ansi;
constexpr std::string_view MsgCreationDossier = "Impossible de créer le dossier : <%s>"_ansi;
constexpr std::string_view MsgCopie = "Impossible de copier le fichier <%s>";
constexpr std::string_view MsgRemplace = "Le fichier <%s> existe déjà dans le dossier. Le remplacer ?"_ansi;
constexpr std::string_view Remplacement = "Remplacement";

// Puts `valeur` in place of the first "%s" of the model. The model must hold one: otherwise find
// gives npos and replace throws std::out_of_range. The value is not scanned again.
std::string Message(std::string_view modele, const std::string& valeur)
{
    std::string m(modele);
    m.replace(m.find("%s"), 2, valeur);
    return m;
}

// The dossier's folder ending with "\".
std::string RepertoireDossier()
{
    return JoinChemin(DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string(), "");
}

// Cuts after the last separator of either kind: "D:\x/a.qrb" gives "a.qrb". A path without a
// separator is returned whole.
std::string NomFichier(const std::string& chemin)
{
    const size_t separateur = chemin.find_last_of("\\/");
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

// Works byte by byte, so the result keeps the input's length and a position found in it is valid
// in the original; AfficheDossierEnCours relies on this.
std::string Minuscules(std::string t)
{
    // The unsigned char parameter matters: tolower is undefined for a negative char, which an
    // accented 8-bit letter can be.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
}

} // namespace

TFenAssistantCreationDossierComposant::TFenAssistantCreationDossierComposant(QWidget* proprietaire,
                                                                             std::string& resultat,
                                                                             std::string repComposant)
    : TDialogueBase(proprietaire), RepComposant(std::move(repComposant)), resultat_(resultat)
{
    setWindowTitle(plat::VersQString(Titre));
    DirectoryLIST = new QListWidget(this);
    DirectoryLIST->setObjectName("DirectoryLIST");
    edtNomDossierEnCours = new QLineEdit(this);
    edtNomDossierEnCours->setObjectName("edtNomDossierEnCours");
    edtNomDossierEnCours->setReadOnly(true);
    btnNouveauDossier = new QPushButton(plat::VersQString(NouveauDossier), this);
    btnNouveauDossier->setObjectName("btnNouveauDossier");
    btnOK = new QPushButton(QStringLiteral("Suivant"), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TFenAssistantCreationDossierComposant::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenAssistantCreationDossierComposant::reject);
    connect(btnNouveauDossier, &QPushButton::clicked, this, &TFenAssistantCreationDossierComposant::btnNouveauDossierClick);
    connect(DirectoryLIST, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The name is copied out first, because OuvreRepertoire clears the list and destroys
        // `item`.
        const std::string nom = plat::DepuisQString(item->text());
        if (nom != "..") {
            OuvreRepertoire(JoinChemin(RepertoireCourant, nom));
            return;
        }
        const std::string courant = plat::CheminNatif(RepertoireCourant);
        // Starts at size - 2 to step over a trailing separator: in "/a/b/" the search begins at
        // index 3, finds index 2 and opens "/a". For "/a" it finds index 0, and the max with 1
        // keeps the root "/" instead of an empty path. With no separator found, the list stays
        // where it is.
        const size_t separateur = courant.find_last_of('/', courant.size() > 1 ? courant.size() - 2 : 0);
        if (separateur != std::string::npos)
            OuvreRepertoire(RepertoireCourant.substr(0, std::max<size_t>(separateur, 1)));
    });
    auto* formulaire = new QFormLayout;
    formulaire->addRow(plat::VersQString(LibelleDossier), edtNomDossierEnCours);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(new QLabel(plat::VersQString(Consigne)));
    disposition->addWidget(DirectoryLIST);
    disposition->addLayout(formulaire);
    disposition->addLayout(plat::LigneBoutons({btnNouveauDossier, btnOK, btnAnnuler}));
    OuvreRepertoire(RepertoireDossier() + "system\\config");
}

void TFenAssistantCreationDossierComposant::OuvreRepertoire(const std::string& repertoire)
{
    RepertoireCourant = repertoire;
    DirectoryLIST->clear();
    // Added by hand ahead of the sorted names, so it stays first; the "." and ".." entries of the
    // listing itself are dropped below.
    DirectoryLIST->addItem(QStringLiteral(".."));
    std::vector<std::string> noms;
    for (const plat::EntreeRepertoire& e : plat::ListeRepertoire(JoinChemin(repertoire, "*")))
        if (e.dossier && e.nom != "." && e.nom != "..")
            noms.push_back(e.nom);
    std::sort(noms.begin(), noms.end());
    for (const std::string& n : noms)
        DirectoryLIST->addItem(plat::VersQString(n));
    AfficheDossierEnCours();
}

void TFenAssistantCreationDossierComposant::AfficheDossierEnCours()
{
    // The folder relative to the dossier: every occurrence of the dossier folder removed, whatever
    // its case, "/" as separator.
    std::string texte = plat::CheminAffichage(RepertoireCourant);
    const std::string dossier = Minuscules(plat::CheminAffichage(RepertoireDossier()));
    // The search runs on a lower-case copy remade after each erase, and resumes at p, where the
    // rest of the text has moved up. With dossier "c:/data/" and texte "C:/Data/system/config",
    // the match at 0 leaves "system/config". An empty dossier would match for ever without
    // removing anything, hence the test on it.
    for (size_t p = Minuscules(texte).find(dossier); !dossier.empty() && p != std::string::npos;
         p = Minuscules(texte).find(dossier, p))
        texte.erase(p, dossier.size());
    edtNomDossierEnCours->setText(plat::VersQString(texte));
}

void TFenAssistantCreationDossierComposant::btnNouveauDossierClick()
{
    std::string nom;
    TFenNouveauDossier saisie(this, nom);
    if (saisie.exec() != plat::TDialogueBase::ResultatOk)
        return;
    const std::string chemin = JoinChemin(RepertoireCourant, nom);
    // A folder that already exists under that name is not an error: it is simply opened.
    if (!plat::EstDossier(chemin) && !plat::CreeDossier(chemin)) {
        plat::Messages().Erreur(Erreur, Message(MsgCreationRepertoire, plat::CheminAffichage(chemin)));
        return;
    }
    OuvreRepertoire(chemin);
}

bool TFenAssistantCreationDossierComposant::ValideOk()
{
    // The box holds the path relative to the dossier, with "/" separators; the dossier's folder is
    // put back in front and the separators return to "\".
    std::string cible = RepertoireDossier() + plat::DepuisQString(edtNomDossierEnCours->text());
    std::replace(cible.begin(), cible.end(), '/', '\\');
    if (!plat::EstDossier(cible) && !plat::CreeDossier(cible)) {
        plat::Messages().Information(Titre, Message(MsgCreationDossier, plat::CheminAffichage(cible)));
        return false;
    }
    TStructRepertoire scan;
    TListeStrings fichiers;
    if (!scan.Parcourt(RepComposant, "", "*.qrb", &fichiers))
        return false;
    // A file of the dossier is replaced only at the user's word.
    for (int i = 0; i < fichiers.DonneNombre(); ++i)
        if (const std::string* f = fichiers.DonneChaine(i)) {
            const std::string nom = NomFichier(*f);
            if (plat::Existe(JoinChemin(cible, nom)) && !plat::Messages().Question(Remplacement, Message(MsgRemplace, nom)))
                return false;
        }
    // A second pass, so that a refusal above comes before any file is overwritten. A copy that
    // fails stops the loop, and the files already copied stay in place.
    for (int i = 0; i < fichiers.DonneNombre(); ++i)
        if (const std::string* f = fichiers.DonneChaine(i)) {
            TEsBinaire source(*f);
            TEsBinaire copie(JoinChemin(cible, NomFichier(*f)));
            if (!source.CopieVers(copie, false)) {
                plat::Messages().Information(Titre, Message(MsgCopie, plat::CheminAffichage(*f)));
                return false;
            }
        }
    // Written last: after any failure above, the caller's text keeps its former value.
    resultat_ = cible;
    return true;
}
