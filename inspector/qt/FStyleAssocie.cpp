/*
 * Lets the user choose an object's theme class and its custom style, then composes both into a
 * single class text. The constructor splits the incoming text, deduces the starting choice and
 * fills the combos; the choice buttons and the code editor then act on custom.css, which is read
 * again from disk for each operation instead of being kept in memory. Every write is therefore a
 * read, change and save within one method. ValideOk composes the result and publishes the sheet.
 * Without an open folder the sheet counts as empty and nothing is written to disk.
 */
#include "inspector/qt/FStyleAssocie.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "inspector/TextesDialoguesZone.h"
#include "inspector/TextesEditeurs.h"
#include "platform/Messages.h"
#include "platform/Fichiers.h"
#include "inspector/qt/ServicesDialoguesInspecteur.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/FeuilleCustomCSS.h"
#include "zones/ParamValeurInspecteur.h"

// Set by EditeStyle for the duration of the modal run only; constructing the dialog does not set
// it.
TFenStyleAssocie* FenStyleAssocie = nullptr;

namespace {

namespace tx = textes::styleassocie;
namespace fc = feuille_custom;

using plat::Q;

std::string Texte(const QString& s)
{
    return plat::DepuisQString(s);
}

// Appends the entries sorted without regard to case, so b, A, C is listed as A, b, C. Null entries
// are skipped. The box is not cleared here; callers do that first.
void Remplit(QComboBox* boite, const TListeStrings& entrees)
{
    QStringList l;
    for (int i = 0; i < entrees.DonneNombre(); ++i)
        if (const std::string* s = entrees.DonneChaine(i))
            l << plat::VersQString(*s);
    l.sort(Qt::CaseInsensitive);
    boite->addItems(l);
}

} // namespace

// Returning false makes OuvreCode drop its modified sheet, so with this default custom.css is not
// rewritten by the code editor path.
bool TDialoguesStyle::EditeCode(QWidget*, std::string&, const std::string&, const std::string&)
{
    return false;
}

void TDialoguesStyle::EditeTheme(QWidget*, const std::string&, TServicesFenPrinc&) {}

// `dialogues` and `fenPrinc` are kept as references and must outlive the dialog. The starting
// class text is copied into texteInitial_, so the lists can be refilled from it while the caller's
// string stays untouched until OK.
TFenStyleAssocie::TFenStyleAssocie(QWidget* proprietaire, const std::string& identifiant, std::uint16_t typeObjet,
                                   TtplBlocQRB* bloc, const std::string& classeBuilder, const std::string& element,
                                   std::string* texteClasse, TDialoguesStyle& dialogues, TServicesFenPrinc& fenPrinc)
    : plat::TDialogueBase(proprietaire),
      dialogues_(dialogues),
      fenPrinc_(fenPrinc),
      idCSS_(fc::IdentifiantCSS(identifiant)),
      repDossier_(DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string()),
      texteInitial_(texteClasse ? *texteClasse : std::string()),
      texteClasse_(texteClasse)
{
    // Gathers what ClassesThemeStyle needs to select the theme classes suited to this object. The
    // block may be null, in which case the main class stays empty.
    objet_.typeObjet = typeObjet;
    objet_.classeBuilder = classeBuilder;
    objet_.element = element;
    objet_.classePrincipale = bloc ? bloc->DonneClasseCSSPrincipale() : std::string();

    setWindowTitle(Q(tx::Titre));
    cboClassesTheme = new QComboBox;
    cboClassesTheme->setObjectName("cboClassesTheme");
    cboClassesTheme->setEditable(true);
    auto* standard = new QGroupBox(Q(tx::StyleStandard));
    auto* s = new QVBoxLayout(standard);
    s->addWidget(new QLabel(Q(tx::ClasseTheme)));
    s->addWidget(cboClassesTheme);

    auto* personnalise = new QGroupBox(Q(tx::StylePersonnalise));
    auto* p = new QVBoxLayout(personnalise);
    auto* choix = new QHBoxLayout;
    groupeChoix_ = new QButtonGroup(this);
    // The position in this array is at once the button's id in the group and its index in
    // radChoix, and it is compared with the ChoixStyle values. The labels must keep that order.
    const std::string_view libelles[] = {tx::Aucun, tx::Classe, tx::Identifiant};
    for (int i = 0; i < 3; ++i) {
        radChoix[static_cast<size_t>(i)] = new QRadioButton(Q(libelles[i]));
        groupeChoix_->addButton(radChoix[static_cast<size_t>(i)], i);
        choix->addWidget(radChoix[static_cast<size_t>(i)]);
    }
    // An object without a CSS identifier cannot carry a "#" rule, so that choice is not offered.
    radChoix[ChoixStyle::Identifiant]->setVisible(!idCSS_.empty());
    lblClasseCustom = new QLabel(Q(tx::ClasseCustom));
    lblClasseCustom->setObjectName("lblClasseCustom");
    cboClassesCustom = new QComboBox;
    cboClassesCustom->setObjectName("cboClassesCustom");
    cboClassesCustom->setEditable(true);
    lblIdentifiant = new QLabel(Q(tx::IdentifiantObjet));
    lblIdentifiant->setObjectName("lblIdentifiant");
    edtIdentifiantActuel = new QLineEdit(plat::VersQString(idCSS_));
    edtIdentifiantActuel->setObjectName("edtIdentifiantActuel");
    edtIdentifiantActuel->setReadOnly(true);
    btnCodeCSS = new QPushButton(Q(tx::CodeCSS));
    btnCodeCSS->setObjectName("btnCodeCSS");
    p->addLayout(choix);
    p->addWidget(lblClasseCustom);
    p->addWidget(cboClassesCustom);
    p->addWidget(lblIdentifiant);
    p->addWidget(edtIdentifiantActuel);
    p->addWidget(btnCodeCSS);

    btnAccesTheme = new QPushButton(Q(tx::AccesTheme));
    btnAccesTheme->setObjectName("btnAccesTheme");
    btnOK = new QPushButton(Q(textes::editeurs::OkMajuscules));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(textes::editeurs::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* page = new QVBoxLayout(this);
    page->addWidget(standard);
    page->addWidget(personnalise);
    page->addStretch();
    auto* bas = new QHBoxLayout;
    bas->addWidget(btnAccesTheme);
    bas->addStretch();
    bas->addWidget(btnOK);
    bas->addWidget(btnAnnuler);
    page->addLayout(bas);
    resize(480, 360);

    {
        plat::TChargementDialogue chargement(*this);
        const TTexteClasseStyle t = DecoupeTexteClasse(texteInitial_);
        // True when custom.css already holds a rule for this object, for example "#zone1" when
        // idCSS_ is zone1. The class text cannot tell this, so the sheet has to be searched to
        // find the starting choice.
        const bool regle = !idCSS_.empty() && !repDossier_.empty() &&
                           fc::ContientSelecteur(Feuille(), "#" + idCSS_);
        radChoix[static_cast<size_t>(ChoixStyleInitial(t, regle))]->setChecked(true);
        AfficheChoix();
        // The order matters: RemplitClassesTheme puts the initial custom class in its box, and
        // RemplitClassesCustom then rebuilds that box's list while keeping the text.
        RemplitClassesTheme();
        RemplitClassesCustom();
    }
    // idClicked comes from user clicks and not from setChecked, so showing the starting choice
    // neither removes a rule nor opens the code editor.
    ConnecteModification(groupeChoix_, &QButtonGroup::idClicked, [this] { grpStyleCustomClick(); });
    connect(btnCodeCSS, &QPushButton::clicked, this, &TFenStyleAssocie::btnCodeCSSClick);
    connect(btnAccesTheme, &QPushButton::clicked, this, &TFenStyleAssocie::btnAccesThemeClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenStyleAssocie::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenStyleAssocie::reject);
}

// checkedId gives -1 when no button is checked; that is brought to 0, the first choice (none).
int TFenStyleAssocie::Choix() const
{
    return std::max(0, groupeChoix_->checkedId());
}

// Reads the file at each call, so a caller sees what the previous operation or another editor
// saved. Callers should not hold the text across an action that may write the sheet.
std::string TFenStyleAssocie::Feuille() const
{
    return repDossier_.empty() ? std::string() : fc::Lit(fc::CheminTheme(repDossier_));
}

// Shows only the controls of the current choice: the class box or the identifier, and the code
// button for either of them.
void TFenStyleAssocie::AfficheChoix()
{
    const int c = Choix();
    lblClasseCustom->setVisible(c == ChoixStyle::Classe);
    cboClassesCustom->setVisible(c == ChoixStyle::Classe);
    lblIdentifiant->setVisible(c == ChoixStyle::Identifiant);
    edtIdentifiantActuel->setVisible(c == ChoixStyle::Identifiant);
    btnCodeCSS->setVisible(c != ChoixStyle::Aucun);
}

// Refills the theme classes and sets both edit texts from texteInitial_. It also empties the
// custom class list, so RemplitClassesCustom has to be called afterwards. Without a class manager
// the theme list stays empty but the texts are still shown.
void TFenStyleAssocie::RemplitClassesTheme()
{
    cboClassesTheme->clear();
    cboClassesCustom->clear();
    if (GestionnaireClasseCSS) {
        TListeStrings classes;
        ClassesThemeStyle(classes, *GestionnaireClasseCSS, DossierOuvert ? DossierOuvert->VersionTheme : std::string(),
                          DossierOuvert && DossierOuvert->NouveauTheme, objet_);
        Remplit(cboClassesTheme, classes);
    }
    const TTexteClasseStyle t = DecoupeTexteClasse(texteInitial_);
    // Adding items to an empty combo selects the first one and copies it to the edit field. The
    // selection is removed before the text is set, otherwise an arbitrary class would appear as
    // the object's own.
    cboClassesTheme->setCurrentIndex(-1);
    cboClassesTheme->setEditText(plat::VersQString(t.theme));
    cboClassesCustom->setEditText(plat::VersQString(t.custom));
}

void TFenStyleAssocie::RemplitClassesCustom()
{
    // Saved first because clear() also empties the edit field.
    const QString texte = cboClassesCustom->currentText();
    cboClassesCustom->clear();
    TListeStrings classes;
    fc::ListeClasses(Feuille(), classes);
    Remplit(cboClassesCustom, classes);
    cboClassesCustom->setCurrentIndex(-1);
    cboClassesCustom->setEditText(texte);
}

// Applies a click on a choice: leaving the class choice empties the custom class, and leaving the
// identifier choice removes the object's "#" rule from the file. The code editor then opens for a
// class or an identifier. Clicking the button already checked runs all this again, which reopens
// the editor.
void TFenStyleAssocie::grpStyleCustomClick()
{
    const int c = Choix();
    if (c != ChoixStyle::Classe)
        cboClassesCustom->setEditText(QString());
    if (c != ChoixStyle::Identifiant && !idCSS_.empty() && !repDossier_.empty()) {
        std::string feuille = Feuille();
        // The file is rewritten only when a rule was really removed. This happens before
        // OuvreCode, which reads the sheet again and so starts from the version without the rule.
        if (fc::SupprimeRegle(feuille, "#" + idCSS_))
            fc::Ecrit(fc::CheminTheme(repDossier_), feuille);
    }
    AfficheChoix();
    if (c != ChoixStyle::Aucun)
        OuvreCode(c == ChoixStyle::Classe);
}

void TFenStyleAssocie::btnCodeCSSClick()
{
    OuvreCode(Choix() == ChoixStyle::Classe);
}

// Adds an empty rule for the target when needed, then opens the code editor on the whole sheet.
// For the class titre the target is ".titre"; otherwise it is "#" followed by the identifier. A
// class must have been entered first, or only a message is shown.
void TFenStyleAssocie::OuvreCode(bool surClasse)
{
    const std::string classe = Texte(cboClassesCustom->currentText());
    if (surClasse && classe.empty()) {
        plat::Messages().Information("", tx::ClasseManquante);
        return;
    }
    if (repDossier_.empty())
        return;
    const std::string selecteurId = idCSS_.empty() ? std::string() : "#" + idCSS_;
    const std::string selecteurClasse = classe.empty() ? std::string() : "." + classe;
    std::string feuille = Feuille();
    // Only the local text changes here. If the editor is not confirmed, the added rule disappears
    // with it and the file stays as it was.
    fc::AjouteRegleVide(feuille, surClasse ? selecteurClasse : selecteurId);
    if (dialogues_.EditeCode(this, feuille, selecteurId, selecteurClasse))
        fc::Ecrit(fc::CheminTheme(repDossier_), feuille);
}

// Opens the theme editor, then reloads the style sheets before refilling the lists, since the
// theme classes offered come from the class manager. Does nothing without an open folder.
void TFenStyleAssocie::btnAccesThemeClick()
{
    if (repDossier_.empty())
        return;
    fenPrinc_.AfficheAttente(std::string(tx::ChargementTheme), -1);
    dialogues_.EditeTheme(this, JoinChemin(repDossier_, "system\\theme"), fenPrinc_);
    if (GestionnaireClasseCSS)
        GestionnaireClasseCSS->ChargeFeuillesStyle(false);
    RemplitClassesTheme();
    RemplitClassesCustom();
}

void TFenStyleAssocie::btnOKClick()
{
    accept();
}

// Composes the class text from the theme class, the choice and the custom class, and writes it to
// the caller's string. The published copy is made from the saved custom.css, which already holds
// the earlier edits.
bool TFenStyleAssocie::ValideOk()
{
    *texteClasse_ = ComposeTexteClasse(Texte(cboClassesTheme->currentText()), Choix(),
                                       Texte(cboClassesCustom->currentText()));
    if (!repDossier_.empty())
        plat::CopieFichier(fc::CheminTheme(repDossier_), fc::CheminPublie(repDossier_), false);
    return true;
}

namespace {

// Adapts the inspector's call to the dialog. The dialog receives the address of a.Valeur and
// writes to it only on OK, so a false result leaves the value unchanged. The unchecked cast
// requires a.Fenetre to point to a QWidget.
bool EditeStyle(TAppelEditeur& a)
{
    const TParamValeurInspecteur& l = a.Ligne;
    const TServicesDialoguesInspecteur services = ServicesInstallesInspecteur();
    TFenStyleAssocie dialogue(static_cast<QWidget*>(a.Fenetre), l.IdentifiantObjet,
                              static_cast<std::uint16_t>(l.TypeObjet), l.BlocQRB, l.ClasseBuilder, l.ElementHTML,
                              &a.Valeur, services.DialoguesStyle, services.FenPrinc);
    // The dialog lives on the stack, so the global pointer is reset before returning; otherwise it
    // would point to a destroyed object.
    FenStyleAssocie = &dialogue;
    const bool ok = dialogue.exec() == plat::TDialogueBase::ResultatOk;
    FenStyleAssocie = nullptr;
    return ok;
}

} // namespace

void EnregistreEditeurStyleAssocie()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenStyleAssocie, EditeStyle);
}
