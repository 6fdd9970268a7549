/*
 * Lets the user open the desktop or mobile theme of the open dossier in the theme editor, install
 * a theme archive into the dossier, or save its theme as an archive. The helpers at the top only
 * turn results and sizes into message texts; the handlers below call the theme functions and show
 * those texts. Installing and saving both update NomThemeCourant, which the label displays, and
 * refill archives_, whose order the combo box mirrors. Both run between AfficheAttente and
 * MasqueAttente, so that their result boxes appear once the wait is hidden.
 */
#include "themes/qt/FenChoixThemeAModifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/Identifiants.h"
#include "base/Chaines.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "dossier/DossierOuvert.h"
#include "dossier/qt/FenChoixNomCle.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "themes/JournalInstallation.h"
#include "themes/Textes.h"
#include "themes/Theme.h"
#include "themes/qt/FenPtesTheme.h"

namespace tx = textes::themes;

namespace {

std::string RepArchives()
{
    // The archives lie under the program's folder and not in the dossier, so a model saved from
    // one dossier can be installed in another.
    return JoinChemin(plat::RepertoireProgramme(), std::string(fichiers_theme::DossierArchives));
}

// A size in Ko below 1 Mo (rounded up), else in Mo or Go with one decimal.
std::string TexteTaille(long long octets)
{
    // Adding 1023 before the division rounds up: 1 octet gives 1 Ko, 1024 give 1 and 1025 give 2,
    // while 0 stays 0.
    if (octets < (1LL << 20))
        return plat::Complete(tx::FmtKo, {std::to_string((octets + 1023) / 1024)});
    const bool go = octets >= (1LL << 30);
    // The size is computed in tenths of the unit, with half a unit added before the shift so that
    // it rounds to the nearest tenth. For 1572864 octets, 15728640 + 524288 shifted by 20 gives
    // 15, shown as "1,5". From 1 Go on, the shift is 30 and the half is 1 << 29.
    const long long dixiemes = (octets * 10 + (1LL << (go ? 29 : 19))) >> (go ? 30 : 20);
    return plat::Complete(go ? tx::FmtGo : tx::FmtMo,
                          {std::to_string(dixiemes / 10) + "," + std::to_string(dixiemes % 10)});
}

// Why the archive `nom` was not installed (`echec`: what InstalleArchiveTheme or the examination
// said of it).
std::string TexteEchecInstallation(ResultatInstallationTheme r, const std::string& nom, const std::string& echec)
{
    const auto mo = [](long long octets) { return std::to_string(octets >> 20); };
    // Installe and ArchiveIllisible leave the switch and end in the unreadable-archive text below.
    // The function is thus meant for failures only, and its caller tests for Installe first. A new
    // result without a case here would also be reported as an unreadable archive.
    switch (r) {
    case ResultatInstallationTheme::Installe:
    case ResultatInstallationTheme::ArchiveIllisible:
        break;
    case ResultatInstallationTheme::NomEntreeInvalide:
        return RemplaceTout(tx::FmtNomEntreeInvalide, "%s", nom);
    case ResultatInstallationTheme::EchecEcriture:
        // A write failure with no detail falls back on the general text, so the message has no
        // blank where the detail would stand.
        return echec.empty() ? RemplaceTout(tx::FmtEchecInstallation, "%s", nom)
                             : plat::Complete(tx::FmtEcritureImpossible, {nom, echec});
    case ResultatInstallationTheme::CheminTropProfond:
        return plat::Complete(tx::FmtCheminTropProfond, {nom, std::to_string(MaxNiveauxArchiveTheme)});
    case ResultatInstallationTheme::TropDEntrees:
        return plat::Complete(tx::FmtTropDEntrees, {nom, std::to_string(MaxEntreesArchiveTheme)});
    case ResultatInstallationTheme::EntreeTropGrande:
        return plat::Complete(tx::FmtEntreeTropGrande, {nom, mo(MaxOctetsEntreeArchiveTheme)});
    case ResultatInstallationTheme::ArchiveTropGrande:
        return plat::Complete(tx::FmtArchiveTropGrande, {nom, mo(MaxOctetsArchiveTheme)});
    case ResultatInstallationTheme::NomReserve:
        return RemplaceTout(tx::FmtNomReserve, "%s", nom);
    case ResultatInstallationTheme::InstallationEnCours:
        return RemplaceTout(tx::FmtInstallationEnCours, "%s", nom);
    case ResultatInstallationTheme::JournalRefuse:
        // In this case `echec` goes through CheminAffichage before display; the other cases insert
        // it as it comes.
        return plat::Complete(tx::FmtJournalRefuse, {nom, plat::CheminAffichage(echec)});
    case ResultatInstallationTheme::RemiseEnEtatInachevee:
        return plat::Complete(tx::FmtRemiseEnEtatInachevee, {nom, echec});
    case ResultatInstallationTheme::FichierAuLieuDeDossier:
        return plat::Complete(tx::FmtFichierAuLieuDeDossier, {nom, echec});
    case ResultatInstallationTheme::DossierAuLieuDeFichier:
        return plat::Complete(tx::FmtDossierAuLieuDeFichier, {nom, echec});
    case ResultatInstallationTheme::AuLieuDUnLien:
        return plat::Complete(tx::FmtAuLieuDUnLien, {nom, echec});
    }
    return RemplaceTout(tx::FmtArchiveIllisible, "%s", nom);
}

// A bound in whole Mo.
std::string BorneMo(long long octets)
{
    return std::to_string(octets >> 20);
}

// The lines naming the files a save left out, at most LignesLaisses of them.
std::string TexteLaisses(const std::vector<FichierLaisse>& laisses)
{
    constexpr size_t LignesLaisses = 20;
    std::string texte;
    // The loop stops at whichever comes first, the end of the list or the limit, which keeps the
    // message box to a readable height.
    for (size_t i = 0; i < laisses.size() && i < LignesLaisses; ++i) {
        const FichierLaisse& f = laisses[i];
        std::string raison;
        switch (f.raison) {
        case RaisonFichierLaisse::NomIntraduisible:
            raison = tx::LaisseNomIntraduisible;
            break;
        case RaisonFichierLaisse::NomEnDouble:
            raison = tx::LaisseNomEnDouble;
            break;
        case RaisonFichierLaisse::LienOuSpecial:
            raison = tx::LaisseLienOuSpecial;
            break;
        case RaisonFichierLaisse::TropGrand:
            raison = plat::Complete(tx::FmtLaisseTropGrand, {BorneMo(MaxOctetsEntreeArchiveTheme)});
            break;
        case RaisonFichierLaisse::TropProfond:
            raison = plat::Complete(tx::FmtLaisseTropProfond, {std::to_string(MaxNiveauxArchiveTheme)});
            break;
        case RaisonFichierLaisse::Illisible:
            raison = plat::Complete(tx::FmtLaisseIllisible, {f.detail});
            break;
        }
        // The line break goes before each line except the first, so the text neither starts nor
        // ends with one and callers can place it inside a larger message.
        texte += (i ? "\n" : "") + plat::Complete(tx::FmtLigneLaisse, {plat::CheminAffichage(f.nom), raison});
    }
    // The files beyond the limit are only counted: with 23 files left out, 20 are named and this
    // line announces 3 more.
    if (laisses.size() > LignesLaisses)
        texte += "\n" + plat::Complete(tx::FmtAutresLaisses, {std::to_string(laisses.size() - LignesLaisses)});
    return texte;
}

// The model `nom` refused for the length of its archive's file name.
std::string TexteNomTropLong(const std::string& nom)
{
    // The length shown is that of the UTF-8 file name in bytes, ".zip" included, because the limit
    // is in bytes too. A name of ten ASCII letters counts 14; an accented letter takes more than
    // one byte, so the figure can exceed the number of characters typed.
    return plat::Complete(tx::FmtSauvegardeNomTropLong,
                          {nom, std::to_string(plat::AnsiVersUtf8(nom).size() + std::string_view(".zip").size()),
                           std::to_string(MaxOctetsNomFichierTheme)});
}

// What the user is told of the save of the model `nom`.
std::string TexteSauvegarde(const BilanSauvegardeTheme& bilan, const std::string& nom)
{
    std::string texte;
    // A successful save returns from its own case, with or without a list of files left out. The
    // other results only set `texte`, so that the list can still be added after the switch.
    switch (bilan.resultat) {
    case ResultatSauvegardeTheme::Enregistre:
        return bilan.laisses.empty()
                   ? RemplaceTout(tx::FmtCree, "%s", nom)
                   : plat::Complete(tx::FmtCreeSansFichiers, {nom, TexteLaisses(bilan.laisses)});
    case ResultatSauvegardeTheme::Vide:
        texte = RemplaceTout(tx::FmtSauvegardeVide, "%s", nom);
        break;
    case ResultatSauvegardeTheme::TropDeFichiers:
        texte = plat::Complete(tx::FmtSauvegardeTropDeFichiers, {nom, std::to_string(MaxEntreesArchiveTheme)});
        break;
    case ResultatSauvegardeTheme::TropGrand:
        texte = plat::Complete(tx::FmtSauvegardeTropGrande, {nom, BorneMo(MaxOctetsArchiveTheme)});
        break;
    case ResultatSauvegardeTheme::EchecEcriture:
        texte = plat::Complete(tx::FmtSauvegardeEcriture, {nom, bilan.echec});
        break;
    case ResultatSauvegardeTheme::FichierChange:
        texte = plat::Complete(tx::FmtSauvegardeFichierChange, {nom, bilan.echec});
        break;
    case ResultatSauvegardeTheme::EnCours:
        texte = RemplaceTout(tx::FmtSauvegardeEnCours, "%s", nom);
        break;
    case ResultatSauvegardeTheme::NomTropLong:
        texte = TexteNomTropLong(nom);
        break;
    }
    // A failed save can have left files out as well, and they are named after the cause of the
    // failure.
    if (!bilan.laisses.empty())
        texte += plat::Complete(tx::FmtSauvegardeLaisses, {TexteLaisses(bilan.laisses)});
    return texte;
}

} // namespace

TFenChoixThemeAModifier::TFenChoixThemeAModifier(QWidget* proprietaire, TServicesFenPrinc& fenPrinc)
    : TDialogueBase(proprietaire), fenPrinc_(fenPrinc)
{
    setWindowTitle(plat::VersQString(tx::TitreChoix));
    lblThemeEnCours = new QLabel(plat::VersQString(tx::ThemeEnCours), this);
    lblThemeEnCours->setObjectName(QStringLiteral("lblThemeEnCours"));
    grpChoixTheme = new QGroupBox(plat::VersQString(tx::GroupeChoix), this);
    grpChoixTheme->setObjectName(QStringLiteral("grpChoixTheme"));
    radThemeBureau = new QRadioButton(plat::VersQString(tx::StylesDesktop), grpChoixTheme);
    radThemeBureau->setObjectName(QStringLiteral("radThemeBureau"));
    radThemeMobile = new QRadioButton(plat::VersQString(tx::StylesSmartphone), grpChoixTheme);
    radThemeMobile->setObjectName(QStringLiteral("radThemeMobile"));
    // One button is checked from the start, and the two exclude each other because they share a
    // parent, so ChoixTheme has a choice to read at any time.
    radThemeBureau->setChecked(true);
    auto* groupe = new QVBoxLayout(grpChoixTheme);
    groupe->addWidget(radThemeBureau);
    groupe->addWidget(radThemeMobile);
    btnOK = new QPushButton(plat::VersQString(tx::AccesTheme), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnNouveauModele = new QPushButton(plat::VersQString(tx::EnregistrerModele), this);
    btnNouveauModele->setObjectName(QStringLiteral("btnNouveauModele"));
    btnAnnuler = new QPushButton(plat::VersQString(tx::Fermer), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    cacInstallerNouveauTheme = new QCheckBox(plat::VersQString(tx::InstallerNouveau), this);
    cacInstallerNouveauTheme->setObjectName(QStringLiteral("cacInstallerNouveauTheme"));
    lblThemesDisponibles = new QLabel(plat::VersQString(tx::NouveauAInstaller), this);
    lblThemesDisponibles->setObjectName(QStringLiteral("lblThemesDisponibles"));
    cboThemesDisponibles = new QComboBox(this);
    cboThemesDisponibles->setObjectName(QStringLiteral("cboThemesDisponibles"));
    cboThemesDisponibles->setEditable(false);
    cboThemesDisponibles->setMaxVisibleItems(20);
    btnInstallerTheme = new QPushButton(plat::VersQString(tx::Installer), this);
    btnInstallerTheme->setObjectName(QStringLiteral("btnInstallerTheme"));
    lblThemesDisponibles2 = new QLabel(plat::VersQString(tx::ContientStyles), this);
    lblThemesDisponibles2->setObjectName(QStringLiteral("lblThemesDisponibles2"));

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lblThemeEnCours);
    disposition->addWidget(grpChoixTheme);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnNouveauModele, btnAnnuler}));
    disposition->addWidget(cacInstallerNouveauTheme);
    auto* installation = new QHBoxLayout;
    installation->addWidget(lblThemesDisponibles);
    installation->addWidget(cboThemesDisponibles, 1);
    installation->addWidget(btnInstallerTheme);
    disposition->addLayout(installation);
    disposition->addWidget(lblThemesDisponibles2);

    connect(btnOK, &QPushButton::clicked, this, &TFenChoixThemeAModifier::btnOKClick);
    connect(btnNouveauModele, &QPushButton::clicked, this, &TFenChoixThemeAModifier::btnNouveauModeleClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixThemeAModifier::reject);
    connect(btnInstallerTheme, &QPushButton::clicked, this, &TFenChoixThemeAModifier::btnInstallerThemeClick);
    connect(cacInstallerNouveauTheme, &QCheckBox::clicked, this,
            &TFenChoixThemeAModifier::cacInstallerNouveauThemeClick);

    // The installation controls start hidden, in step with the unchecked box. The element type is
    // spelled out because a list of different widget pointer types would not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{lblThemesDisponibles, cboThemesDisponibles, btnInstallerTheme,
                                                      lblThemesDisponibles2})
        w->setVisible(false);
    // The name has to be read before AfficheThemeEnCours, which shows whatever NomThemeCourant
    // holds. Without an open dossier, RepSysteme passes an empty path here.
    NomThemeCourant = LitNomThemeEnCours(RepSysteme());
    RemplitListeArchives();
    AfficheThemeEnCours();
}

std::string TFenChoixThemeAModifier::RepSysteme() const
{
    // The empty result stands for "no dossier", which is why the handlers test DossierOuvert
    // before they build paths from it.
    return DossierOuvert ? JoinChemin(DossierOuvert->DonneRepDossier(), "system") : std::string();
}

int TFenChoixThemeAModifier::ChoixTheme() const
{
    // 1 means the mobile theme and 0 the desktop one; btnOKClick picks the folder and the waiting
    // text from this number.
    return radThemeMobile->isChecked() ? 1 : 0;
}

void TFenChoixThemeAModifier::AfficheThemeEnCours()
{
    // The label does not follow the name by itself, so call this after each change of
    // NomThemeCourant. An empty name shows the text for an unnamed standard theme.
    lblThemeEnCours->setText(plat::VersQString(std::string(tx::ThemeEnCoursUtilisation) +
                                               (NomThemeCourant.empty() ? std::string(tx::StandardNonNomme)
                                                                        : NomThemeCourant)));
    lblThemeEnCours->setVisible(true);
}

bool TFenChoixThemeAModifier::RemplitListeArchives()
{
    // archives_ and the combo box are rebuilt together, since an item is matched to its archive by
    // position alone.
    archives_ = ListeArchivesTheme(RepArchives());
    cboThemesDisponibles->clear();
    // The blank first item means "nothing chosen" and shifts the archives by one: archives_[0] is
    // item 1. btnInstallerThemeClick subtracts that 1 again.
    cboThemesDisponibles->addItem(QString());
    for (const auto& a : archives_)
        cboThemesDisponibles->addItem(plat::VersQString(a.Nom));
    if (!archives_.empty())
        cboThemesDisponibles->setCurrentIndex(0);
    return !archives_.empty();
}

void TFenChoixThemeAModifier::cacInstallerNouveauThemeClick()
{
    // The handler is tied to clicked, which a setChecked from code does not emit; such a change
    // would have to update the visibility itself.
    const bool visible = cacInstallerNouveauTheme->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblThemesDisponibles, lblThemesDisponibles2,
                                                      cboThemesDisponibles, btnInstallerTheme})
        w->setVisible(visible);
}

void TFenChoixThemeAModifier::btnOKClick()
{
    if (!DossierOuvert)
        return;
    const std::string systeme = RepSysteme();
    const int choix = ChoixTheme();
    const std::string repTheme = JoinChemin(systeme, choix == 1 ? "theme_mobile" : "theme");
    // Only the mobile folder is created on demand, by CreeThemeMobile from the model beside the
    // program. Once the folder exists this step is skipped, so a mobile theme already edited is
    // not initialised again.
    if (choix == 1 && !plat::EstDossier(repTheme)) {
        const std::string modele = JoinChemin(plat::RepertoireProgramme(), std::string(fichiers_theme::ModeleMobile));
        // The model is checked before the waiting window appears, so that this early return leaves
        // no wait on screen.
        if (!plat::EstDossier(modele)) {
            plat::Messages().Information(tx::TitreApplication, tx::ModeleMobileAbsent);
            return;
        }
        fenPrinc_.AfficheAttente(std::string(tx::InitialiseMobile), -1);
        CreeThemeMobile(modele, systeme);
        fenPrinc_.MasqueAttente();
    }
    fenPrinc_.RechargeQRB(false);
    fenPrinc_.AfficheAttente(std::string(choix == 1 ? tx::ChargementSmartphone : tx::ChargementDesktop), -1);
    OuvreEditeurTheme(this, repTheme, false, fenPrinc_);
}

void TFenChoixThemeAModifier::btnInstallerThemeClick()
{
    // The blank item gives -1 and an empty combo box -2, and both are refused by the test below.
    // Item 3 gives 2, the third archive.
    const int indice = cboThemesDisponibles->currentIndex() - 1;
    if (indice < 0 || indice >= static_cast<int>(archives_.size()) || !DossierOuvert)
        return;
    // This must be a copy: RemplitListeArchives replaces archives_ further down, while the name is
    // still needed for the messages and the label.
    const ArchiveThemeTrouvee archive = archives_[static_cast<size_t>(indice)];
    // An installation that another window left cut short is settled first, as the opening of the
    // dossier does and said in its words, so that the question counts from the dossier as the
    // installation will find it (one whose journal proves nothing changes none of the dossier's
    // places: the installation retires it and says so).
    const installation_theme::Bilan regle = installation_theme::RegleALOuverture(RepSysteme());
    // TexteBilan sets `avertissement`, which chooses the kind of box. A plain report with an empty
    // text shows nothing.
    if (regle.resultat == RetablissementTheme::Regle) {
        bool avertissement = false;
        const std::string texte = installation_theme::TexteBilan(regle, avertissement);
        if (avertissement)
            plat::Messages().Avertissement(tx::TitreApplication, texte);
        else if (!texte.empty())
            plat::Messages().Information(tx::TitreApplication, texte);
    }
    // An archive refused by its directory is refused before the question.
    const ExamenArchiveTheme examen = ExamineArchiveTheme(archive.Chemin, RepSysteme());
    // The result and the offending entry of the examination seed the same variables the
    // installation fills later, so one error branch serves both stages.
    ResultatInstallationTheme r = examen.resultat;
    std::string echec = examen.entree;
    std::string reglement;
    // At this point Installe only means that the examination found no reason to refuse; nothing
    // has been copied yet.
    if (r == ResultatInstallationTheme::Installe) {
        const std::string question =
            std::string(tx::QuestionInstallation) +
            plat::Complete(tx::FmtFichiersRemplaces, {std::to_string(examen.fichiersRemplaces),
                                                      TexteTaille(examen.octetsRemplaces),
                                                      std::to_string(SauvegardesThemeGardees)});
        // The question states how many files would be replaced, their total size and the number of
        // backups kept. Declining ends here, but a settlement made above remains.
        if (!plat::Messages().Question(tx::TitreInstallation, question))
            return;
        fenPrinc_.AfficheAttente(std::string(tx::AttenteInstallation) + archive.Nom, -1);
        // The archive can still fail after a good examination, so `r` is overwritten and tested
        // again below. `reglement` receives what was settled on the way.
        r = InstalleArchiveTheme(archive.Chemin, RepSysteme(), nullptr, &echec, &reglement);
        RemplitListeArchives();
        fenPrinc_.MasqueAttente();
    }
    // The settlement is reported whether the installation succeeded or not, appended to either
    // message; with nothing settled the addition is empty.
    const std::string avant = reglement.empty() ? std::string() : plat::Complete(tx::FmtAvantInstallation, {reglement});
    if (r != ResultatInstallationTheme::Installe) {
        plat::Messages().Erreur(tx::TitreApplication, TexteEchecInstallation(r, archive.Nom, echec) + avant);
        return;
    }
    // The name changes only after success, so a refused or failed installation leaves the label as
    // it was. It also becomes the name proposed by the next save.
    NomThemeCourant = archive.Nom;
    AfficheThemeEnCours();
    plat::Messages().Information(tx::TitreApplication, RemplaceTout(tx::FmtInstalle, "%s", archive.Nom) + avant);
}

void TFenChoixThemeAModifier::btnNouveauModeleClick()
{
    if (!DossierOuvert)
        return;
    // The dialog edits this copy, so cancelling leaves NomThemeCourant alone.
    std::string saisi = NomThemeCourant;
    TFenChoixNomCle nom(this, std::string(tx::LibelleNomTheme), std::string(tx::TitreNomTheme), saisi);
    if (nom.exec() != QDialog::Accepted)
        return;
    // The typed text is reduced to a usable file name first, and the empty and length tests then
    // judge that final form, not the raw input.
    std::string modele = NomModeleSaisi(saisi);
    NormaliseNomFichier(modele);
    if (modele.empty()) {
        plat::Messages().Avertissement(tx::TitreApplication, tx::NomThemeObligatoire);
        return;
    }
    // Refused before anything is written, the dossier's theme name included.
    if (NomModeleTropLong(modele)) {
        plat::Messages().Erreur(tx::TitreApplication, TexteNomTropLong(modele));
        return;
    }
    const std::string repArchives = RepArchives();
    const std::string chemin = JoinChemin(repArchives, modele + ".zip");
    // The question is asked only if an archive of that name exists, and declining it leaves both
    // the archive and the dossier's theme name untouched.
    if (plat::Existe(chemin) && !plat::Messages().Question("", RemplaceTout(tx::FmtThemeExiste, "%s", modele)))
        return;
    NomThemeCourant = modele;
    fenPrinc_.AfficheAttente(std::string(tx::AttenteSauvegarde) + modele, -1);
    const std::string systeme = RepSysteme();
    // The name goes into the system folder before SauveArchiveTheme is given that same folder, so
    // the save finds the new name there.
    EcritNomThemeEnCours(systeme, modele);
    AfficheThemeEnCours();
    RemplitListeArchives();
    // The archive folder may not exist yet, and it has to be there before the save writes its
    // file.
    if (!plat::EstDossier(repArchives))
        plat::CreeDossier(repArchives);
    BilanSauvegardeTheme bilan;
    SauveArchiveTheme(systeme, chemin, &bilan);
    fenPrinc_.MasqueAttente();
    const std::string texte = TexteSauvegarde(bilan, modele);
    // The kind of box follows the outcome: an error if nothing was recorded, a warning if the
    // archive was made without some files, plain information otherwise.
    if (bilan.resultat != ResultatSauvegardeTheme::Enregistre)
        plat::Messages().Erreur(tx::TitreApplication, texte);
    else if (!bilan.laisses.empty())
        plat::Messages().Avertissement(tx::TitreApplication, texte);
    else
        plat::Messages().Information(tx::TitreApplication, texte);
}
