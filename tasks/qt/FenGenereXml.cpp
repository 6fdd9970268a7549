/*
 * Edits the two file-name formulas of an XML task and, below them, the text of a local template
 * copy. The constructor reads the block into p_, builds the controls and loads the copy; choosing
 * another file loads it again. VerifieParametres demands both formulas before it lets
 * EnregistreCopieLocale write the copy, and EcritParametres puts p_ into the block. Each load sets
 * texteLu_ and utf8_ together, and saving relies on both: one to detect an edit, the other to
 * choose the encoding.
 */
#include "tasks/qt/FenGenereXml.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qsciscintilla.h>

#include "base/Chaines.h"
#include "platform/CodePage.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesDocuments.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;
namespace td = textes::documents;

// A disabled heading of the popup: its caption in bold white, centred on medium grey.
void AjouteEntete(QMenu* menu, std::string_view texte)
{
    auto* action = new QWidgetAction(menu);
    auto* libelle = new QLabel(plat::VersQString(texte));
    libelle->setAlignment(Qt::AlignCenter);
    libelle->setStyleSheet("background-color: #808080; color: white; font-weight: bold; padding: 2px;");
    // The action takes ownership of its default widget, which is why the label is created without
    // a parent.
    action->setDefaultWidget(libelle);
    action->setText(plat::VersQString(texte));
    // The menu has one handler for all its entries, so an enabled heading would have its caption
    // inserted into the template when clicked.
    action->setEnabled(false);
    menu->addAction(action);
}

} // namespace

TFenGenereXml::TFenGenereXml(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, td::TitreXml, MotTypeLien(code_lien::Xml))
{
    plat::TChargementDialogue chargement(*this);
    resize(760, 600);
    // A new task has no block, and p_ then keeps its default values.
    if (const TtplBlocQRB* bloc = BlocExistant())
        cles::LitBloc(*bloc, p_, TParamXml::Cles());
    // The formula fields receive the addresses of members of p_. The check and the write read p_
    // and not these controls.
    QPushButton* btnNomXmlTemplate =
        AjouteChampFormule(td::NomXmlTemplate, "btnNomXmlTemplate", "memFichierXmlTemplate", &p_.FichierXmlTemplate, true);
    QPushButton* btnNomXmlGenere =
        AjouteChampFormule(td::NomXmlGenere, "btnNomXmlGenere", "memFichierXmlGenere", &p_.FichierXmlGenere, true);
    QPushButton* btnApercuXmlTemplate = BoutonTache(this, td::ApercuXmlTemplate, "btnApercuXmlTemplate");
    memoTemplateXml = new QsciScintilla(this);
    memoTemplateXml->setObjectName("memoTemplateXml");
    // setLexer() does not take ownership, so the editor is made the lexer's parent to have it
    // destroyed with it.
    memoTemplateXml->setLexer(new QsciLexerXML(memoTemplateXml));
    memoTemplateXml->setUtf8(true);
    memoTemplateXml->setWrapMode(QsciScintilla::WrapNone);
    // This sets the line ends of newly typed lines and does not convert those already in the text,
    // so it does not by itself make a loaded copy look edited.
    memoTemplateXml->setEolMode(QsciScintilla::EolWindows);
    // Without this policy the editor would open its own context menu and
    // customContextMenuRequested would not be emitted.
    memoTemplateXml->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(btnApercuXmlTemplate);
    ligne->addStretch();
    Corps()->addLayout(ligne);
    Corps()->addWidget(memoTemplateXml, 1);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    AjouteEntete(PopupMenu, td::Balises);
    for (std::string_view item : {td::BaliseOuvrante, td::BaliseFermante})
        PopupMenu->addAction(plat::VersQString(item));
    // A blank, disabled entry that separates the tags from the macros.
    PopupMenu->addAction(QString())->setEnabled(false);
    AjouteEntete(PopupMenu, td::Macros);
    for (std::string_view item : {td::RepTmp, td::RepUsers, td::RepSystem})
        PopupMenu->addAction(plat::VersQString(item));
    // Entries are told apart by their text alone: what the menu shows is what gets inserted.
    connect(PopupMenu, &QMenu::triggered, this, [this](QAction* a) { PopupItemClick(a->text()); });
    connect(memoTemplateXml, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(memoTemplateXml->mapToGlobal(p)); });
    connect(btnApercuXmlTemplate, &QPushButton::clicked, this, &TFenGenereXml::btnApercuXmlTemplateClick);
    ActiveApresDelai({btnNomXmlTemplate, btnNomXmlGenere, btnApercuXmlTemplate});
    ChargeCopieLocale();
}

// With no path, or a file that cannot be read, the editor is emptied and utf8_ stays true, so a
// copy created afterwards is written in UTF-8.
void TFenGenereXml::ChargeCopieLocale()
{
    texteLu_.clear();
    utf8_ = true;
    if (!p_.FichierXmlTemplateApercu.empty())
        if (const std::optional<std::string> octets = plat::LitFichierEntier(plat::CheminSysteme(p_.FichierXmlTemplateApercu))) {
            // The whole content decides the encoding. A plain ASCII file counts as UTF-8, while
            // one holding the byte E9 directly followed by "<" does not: it goes through
            // VersQString here and through DepuisQString when saved.
            utf8_ = plat::EstUtf8Valide(*octets);
            texteLu_ = utf8_ ? plat::QUtf8(*octets)
                             : plat::VersQString(*octets);
        }
    memoTemplateXml->setText(texteLu_);
}

void TFenGenereXml::btnApercuXmlTemplateClick()
{
    plat::DemandeFichier demande;
    demande.fenetre = this;
    demande.nom = "DlgOuvrirXmlTemplate";
    demande.detailsFiltres = false;
    const std::optional<std::string> choisi = plat::ChoisitFichier(demande);
    if (!choisi)
        return;
    // The path changes only once a file was chosen; cancelling keeps both the path and the text in
    // the editor.
    p_.FichierXmlTemplateApercu = *choisi;
    ChargeCopieLocale();
}

void TFenGenereXml::PopupItemClick(const QString& texte)
{
    QString insere = texte;
    // Qt marks a menu mnemonic with an ampersand inside the action's text; it must not reach the
    // template.
    insere.remove('&');
    int ligne = 0, colonne = 0;
    memoTemplateXml->getCursorPosition(&ligne, &colonne);
    memoTemplateXml->insertAt(insere, ligne, colonne);
    memoTemplateXml->setFocus();
    // The caret goes back to where the insertion began, so the inserted text follows it.
    memoTemplateXml->setCursorPosition(ligne, colonne);
}

// The formulas come first so that a missing one stops the validation before any question is asked
// or file written. A refused or failed save of the copy also makes the check fail.
bool TFenGenereXml::VerifieParametres(const std::string&)
{
    if (p_.FichierXmlGenere.empty()) {
        plat::Messages().Information(tx::TitreApplication, td::XmlGenereObligatoire);
        return false;
    }
    if (p_.FichierXmlTemplate.empty()) {
        plat::Messages().Information(tx::TitreApplication, td::XmlModeleObligatoire);
        return false;
    }
    return EnregistreCopieLocale();
}

// Only an edited copy is written, and only once the designer agreed to create or replace it.
bool TFenGenereXml::EnregistreCopieLocale()
{
    const QString texte = memoTemplateXml->text();
    // Having nothing to write counts as success, so the task can still be validated.
    if (p_.FichierXmlTemplateApercu.empty() || texte == texteLu_)
        return true;
    const std::string systeme = plat::CheminSysteme(p_.FichierXmlTemplateApercu);
    // Existence is tested now and not at load time, so the question fits the state of the disk at
    // this moment.
    const std::string_view question = plat::Existe(systeme) ? td::FmtRemplacerCopieXml : td::FmtCreerCopieXml;
    if (!plat::Messages().Question(td::TitreCopieXml, RemplaceTout(question, "%s", plat::CheminAffichage(p_.FichierXmlTemplateApercu))))
        return false;
    // The text returns to the encoding it was read in, so editing one word does not convert the
    // whole file.
    const QByteArray utf8 = texte.toUtf8();
    const std::string octets = utf8_ ? std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()))
                                     : plat::DepuisQString(texte);
    // On failure texteLu_ keeps the old text, so the next validation still sees the edit and tries
    // again.
    if (!plat::EcritFichierAtomique(systeme, octets)) {
        plat::Messages().Erreur(tx::TitreApplication,
                                RemplaceTout(td::FmtEchecCopieXml, "%s", plat::CheminEtRaisonEchec(p_.FichierXmlTemplateApercu)));
        return false;
    }
    // The written text becomes the new reference; validating again without another edit asks
    // nothing.
    texteLu_ = texte;
    return true;
}

void TFenGenereXml::EcritParametres(TtplBlocQRB& bloc)
{
    cles::EcritBloc(bloc, p_, TParamXml::Cles());
}
