/*
 * Edits a zone's text slides through two modal dialogs: one lists the slides beside the zone's
 * anchors and durations, the other edits a single slide. The list dialog works directly on the
 * borrowed slide buffer, so a slide added, changed or deleted there stays so however that dialog
 * is closed, while the zone's settings are written only by its ValideOk. The slide dialog keeps
 * working copies of its database texts, lets the specialised editors change them, and hands them
 * to the slide in its own ValideOk. List rows and buffer entries are matched by position alone, so
 * each operation has to change both sides alike.
 */
#include "inspector/qt/FSlideShowTexte.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "base/Nombres.h"
#include "database/qt/DlgRequeteSQL.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/TextesSlideTexte.h"
#include "inspector/qt/OutilsEditeurs.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Validateurs.h"

namespace tx = textes::slidetexte;

namespace {

using outils_editeurs::A;
using outils_editeurs::Q;

// Leading digits of a box, 0 when none.
std::int32_t Entier(const QLineEdit* e)
{
    // The text goes through the ANSI conversion first, so the number is parsed by the same routine
    // as the program's other ANSI texts.
    return ConvertitAnsiEnEntier(A(e->text()));
}

// A read-only memo showing its text as one paragraph wrapped to its width.
QPlainTextEdit* Memo(const std::string& texte)
{
    // Created without a parent: the layout that receives the memo gives it to the dialog, which
    // then deletes it.
    auto* m = new QPlainTextEdit(Q(texte));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setFixedHeight(60);
    return m;
}

QPushButton* Bouton(std::string_view texte)
{
    return new QPushButton(Q(texte));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// One slide

TFenPtesSlideText::TFenPtesSlideText(QWidget* proprietaire, TStrItemSlideTexte* slide)
    : plat::TDialogueBase(proprietaire), slide_(slide), jointure_(slide->JointureBDD), tables_(slide->TablesBDD),
      filtre_(slide->FiltreFixeBDD), tri_(slide->TriFixeBDD), message_(slide->Message)
{
    // The boxes are filled from the working copies made in the initialiser list, so from the start
    // they show what ValideOk would write back.
    setWindowTitle(Q(tx::TitreScenario));
    edtDescriptif = new QLineEdit(Q(slide->Descriptif));
    edtDescriptif->setObjectName("edtDescriptif");
    btnTablesCiblees = Bouton(tx::TablesCiblees);
    btnTablesCiblees->setObjectName("btnTablesCiblees");
    edtTablesBDD = new QLineEdit(Q(tables_));
    edtTablesBDD->setObjectName("edtTablesBDD");
    // Read-only because the table list goes with the joins in jointure_. Typing here would change
    // neither tables_ nor jointure_; the table chooser updates both.
    edtTablesBDD->setReadOnly(true);
    btnFiltre = Bouton(tx::Filtre);
    btnFiltre->setObjectName("btnFiltre");
    memoFiltre = Memo(filtre_);
    memoFiltre->setObjectName("memoFiltre");
    btnTri = Bouton(tx::Tri);
    btnTri->setObjectName("btnTri");
    memoTri = Memo(tri_);
    memoTri->setObjectName("memoTri");
    btnMessage = Bouton(tx::Message);
    btnMessage->setObjectName("btnMessage");
    memoMessage = Memo(message_);
    memoMessage->setObjectName("memoMessage");
    edtNbEnregExtrait = new QLineEdit(QString::number(slide->NbEnregExtraits));
    edtNbEnregExtrait->setObjectName("edtNbEnregExtrait");
    btnOk = Bouton(tx::Ok);
    btnOk->setObjectName("btnOk");
    btnAnnuler = Bouton(tx::Annuler);
    btnAnnuler->setObjectName("btnAnnuler");
    auto* note = new QLabel(Q(tx::NoteTri));
    note->setWordWrap(true);
    // The sort memo and its note share one field cell, so the note stays under the memo and lines
    // up with the other fields.
    auto* tri = new QVBoxLayout;
    tri->addWidget(memoTri);
    tri->addWidget(note);
    auto* champs = new QFormLayout;
    champs->addRow(Q(tx::DescriptifSlide), edtDescriptif);
    champs->addRow(btnTablesCiblees, edtTablesBDD);
    champs->addRow(btnFiltre, memoFiltre);
    champs->addRow(btnTri, tri);
    champs->addRow(btnMessage, memoMessage);
    champs->addRow(Q(tx::NbEnregistrements), edtNbEnregExtrait);
    // Installing the layout on the dialog also makes the dialog the parent of the widgets already
    // placed in the nested layouts.
    auto* page = new QVBoxLayout(this);
    page->addLayout(champs);
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    resize(560, 480);
    connect(btnTablesCiblees, &QPushButton::clicked, this, [this] { btnTablesCibleesClick(); });
    connect(btnFiltre, &QPushButton::clicked, this, [this] { btnFiltreClick(); });
    connect(btnTri, &QPushButton::clicked, this, [this] { btnTriClick(); });
    connect(btnMessage, &QPushButton::clicked, this, [this] { btnMessageClick(); });
    // accept leads to ValideOk, which is what copies the working texts to the slide; reject leaves
    // the slide as it was.
    connect(btnOk, &QPushButton::clicked, this, &TFenPtesSlideText::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesSlideText::reject);
}

// Runs the table chooser on local copies of the tables and their joins. The joins travel in the
// row parameter and the tables in the value, and both are taken back together on confirmation, so
// that jointure_ keeps describing the tables in tables_.
void TFenPtesSlideText::btnTablesCibleesClick()
{
    TParamValeurInspecteur ligne;
    ligne.Jointures = jointure_;
    std::string tables = tables_;
    if (!AppelleEditeurInspecteur(NomsEditeurs::TFenChoixTables, ligne, textes::inspecteur::TypeMultiTables, tables,
                                  {}, this))
        return;
    tables_ = tables;
    jointure_ = ligne.Jointures;
    edtTablesBDD->setText(Q(tables_));
}

// The filter builder receives tables_, the choice currently shown in this dialog, not the tables
// still stored in the slide. The filter therefore follows a table change that has not been
// confirmed yet.
void TFenPtesSlideText::btnFiltreClick()
{
    TParamValeurInspecteur ligne;
    std::string filtre = filtre_;
    if (!AppelleEditeurInspecteur(NomsEditeurs::TDlgFiltreBDD, ligne, textes::inspecteur::TypeFiltreFixeBDD, filtre,
                                  tables_, this))
        return;
    filtre_ = filtre;
    memoFiltre->setPlainText(Q(filtre_));
}

void TFenPtesSlideText::btnTriClick()
{
    // Unlike the other editors, this one gets pointers to the working members themselves. The
    // slide is still untouched, since only ValideOk writes to it.
    TDlgRequeteSQL d(this, &tri_, false, &tables_, -1, false, false, false, false, false);
    if (outils_bdd::Execute(d, DlgRequeteSQL))
        memoTri->setPlainText(Q(tri_));
}

// Opens the formula editor on the message, offering the fields of the tables currently chosen.
// Without a database manager the field list stays empty and the editor opens all the same.
void TFenPtesSlideText::btnMessageClick()
{
    TListeTabStrings champs;
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChampsDetailles(champs, tables_, false);
    TParamValeurInspecteur ligne;
    // The row only borrows the list, so champs has to stay alive until the editor has returned.
    ligne.ChampsBDD = &champs;
    std::string message = message_;
    if (!AppelleEditeurInspecteur(NomsEditeurs::TDlgFormule, ligne, textes::inspecteur::TypeFormule, message, {}, this))
        return;
    message_ = message;
    memoMessage->setPlainText(Q(message_));
}

// The single place where the slide is written. Joins, tables, filter, sort and message come from
// the working copies, while the description and the record count are read straight from their
// boxes; a blank count gives 0.
bool TFenPtesSlideText::ValideOk()
{
    slide_->Descriptif = A(edtDescriptif->text());
    slide_->JointureBDD = jointure_;
    slide_->TablesBDD = tables_;
    slide_->FiltreFixeBDD = filtre_;
    slide_->TriFixeBDD = tri_;
    slide_->Message = message_;
    slide_->NbEnregExtraits = Entier(edtNbEnregExtrait);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The slide show

TFenSlideShowTexte::TFenSlideShowTexte(QWidget* proprietaire, TStrSlideTexte* slides, TParamSlideTexte* parametres)
    : plat::TDialogueBase(proprietaire), slides_(slides), parametres_(parametres)
{
    setWindowTitle(Q(tx::Titre));
    edtId = new QLineEdit(Q(parametres->Id));
    edtId->setObjectName("edtId");
    edtId->setReadOnly(true);
    cboAncrageHorizontal = new QComboBox;
    cboAncrageHorizontal->setObjectName("cboAncrageHorizontal");
    for (std::string_view c : tx::ChoixHorizontal)
        cboAncrageHorizontal->addItem(Q(c));
    // Stored anchors count from 1 and combo indexes from 0: anchor 2 selects index 1. A value
    // outside 1 to 3 selects nothing (-1) instead of passing for a real choice.
    cboAncrageHorizontal->setCurrentIndex(parametres->AncrageHorizontal >= 1 && parametres->AncrageHorizontal <= 3
                                              ? parametres->AncrageHorizontal - 1
                                              : -1);
    cboAncrageVertical = new QComboBox;
    cboAncrageVertical->setObjectName("cboAncrageVertical");
    for (std::string_view c : tx::ChoixVertical)
        cboAncrageVertical->addItem(Q(c));
    cboAncrageVertical->setCurrentIndex(
        parametres->AncrageVertical >= 1 && parametres->AncrageVertical <= 3 ? parametres->AncrageVertical - 1 : -1);
    edtDureeMessage = new QLineEdit(QString::number(parametres->DureeMessage));
    edtDureeMessage->setObjectName("edtDureeMessage");
    edtDureeAnimation = new QLineEdit(QString::number(parametres->DureeAnimation));
    edtDureeAnimation->setObjectName("edtDureeAnimation");
    // Both durations accept whole numbers from 0 to 999999. The validator restrains typing but
    // does not stop a box from being left empty, which ValideOk reads as 0.
    for (QLineEdit* e : {edtDureeMessage, edtDureeAnimation}) {
        e->setAlignment(Qt::AlignRight);
        e->setValidator(plat::ValidateurEntier(e, 0, 999999));
    }
    lstChamps = new QTreeWidget;
    lstChamps->setObjectName("lstChamps");
    lstChamps->setHeaderLabels({Q(tx::Table), Q(tx::Descriptif)});
    lstChamps->setRootIsDecorated(false);
    // Extended selection serves deletion, which handles several rows at once; modification uses
    // the current row only.
    lstChamps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstChamps->setColumnWidth(0, 300);
    for (size_t i = 0; i < slides->Items.size(); ++i)
        if (slides->Items[i])
            AjouteLigne(*slides->Items[i], static_cast<int>(i));
    btnAjouterZone = new QPushButton(Q(tx::Ajouter));
    btnAjouterZone->setObjectName("btnAjouterZone");
    btnModifierZone = new QPushButton(Q(tx::Modifier));
    btnModifierZone->setObjectName("btnModifierZone");
    btnSupprimerZone = new QPushButton(Q(tx::Supprimer));
    btnSupprimerZone->setObjectName("btnSupprimerZone");
    btnOK = new QPushButton(Q(tx::OK));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");

    auto* champs = new QFormLayout;
    champs->addRow(Q(tx::Identifiant), edtId);
    champs->addRow(Q(tx::AncrageHorizontal), cboAncrageHorizontal);
    champs->addRow(Q(tx::AncrageVertical), cboAncrageVertical);
    // Builds the field cell of a duration: the box followed by its unit label. The caller's form
    // layout takes ownership of the returned layout.
    auto duree = [](QLineEdit* e) {
        auto* l = new QHBoxLayout;
        l->addWidget(e);
        l->addWidget(new QLabel(Q(tx::Secondes)));
        return l;
    };
    champs->addRow(Q(tx::DureeMessage), duree(edtDureeMessage));
    champs->addRow(Q(tx::DureeAnimation), duree(edtDureeAnimation));
    auto* page = new QVBoxLayout(this);
    page->addLayout(champs);
    page->addWidget(new QLabel(Q(tx::Scenarios)));
    page->addWidget(lstChamps);
    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {btnAjouterZone, btnModifierZone, btnSupprimerZone})
        boutons->addWidget(b);
    boutons->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    page->addLayout(boutons);
    resize(640, 480);

    connect(btnAjouterZone, &QPushButton::clicked, this, [this] { btnAjouterZoneClick(); });
    connect(btnModifierZone, &QPushButton::clicked, this, [this] { btnModifierZoneClick(); });
    // The lambda drops the clicked item and column. The handler uses the list's current row, which
    // the double click has just set.
    connect(lstChamps, &QTreeWidget::itemDoubleClicked, this, [this] { btnModifierZoneClick(); });
    connect(btnSupprimerZone, &QPushButton::clicked, this, [this] { btnSupprimerZoneClick(); });
    connect(btnOK, &QPushButton::clicked, this, &TFenSlideShowTexte::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenSlideShowTexte::reject);
}

// Inserts a row showing the tables, then the description. `indice` must be the slide's position in
// Items, because modification and deletion go back from row to slide by that number. The tree owns
// the inserted row.
void TFenSlideShowTexte::AjouteLigne(const TStrItemSlideTexte& s, int indice)
{
    auto* l = new QTreeWidgetItem({Q(s.TablesBDD), Q(s.Descriptif)});
    lstChamps->insertTopLevelItem(indice, l);
}

// The new slide belongs to this method until the dialog is confirmed; on cancel the unique_ptr
// deletes it, and neither the list nor the buffer has changed.
void TFenSlideShowTexte::btnAjouterZoneClick()
{
    auto s = std::make_unique<TStrItemSlideTexte>();
    TFenPtesSlideText d(this, s.get());
    if (d.exec() != ResultatOk)
        return;
    // The row is added first because it reads *s, and the move on the next line leaves s null.
    AjouteLigne(*s, lstChamps->topLevelItemCount());
    slides_->Items.push_back(std::move(s));
}

// Edits the slide of the current row in place. With no current row the index is -1 and nothing
// happens, which also covers a double click or button press on an empty list.
void TFenSlideShowTexte::btnModifierZoneClick()
{
    QTreeWidgetItem* l = lstChamps->currentItem();
    const int i = l ? lstChamps->indexOfTopLevelItem(l) : -1;
    if (i < 0 || i >= static_cast<int>(slides_->Items.size()) || !slides_->Items[static_cast<size_t>(i)])
        return;
    TStrItemSlideTexte& s = *slides_->Items[static_cast<size_t>(i)];
    TFenPtesSlideText d(this, &s);
    if (d.exec() != ResultatOk)
        return;
    // The slide now holds the confirmed values, so the row is refreshed from it and not from the
    // closed dialog.
    l->setText(0, Q(s.TablesBDD));
    l->setText(1, Q(s.Descriptif));
}

// Deletes the selected slides after one confirmation, whose text quotes the tables of the topmost
// selected slide only. An empty selection ends the method without a question.
void TFenSlideShowTexte::btnSupprimerZoneClick()
{
    std::vector<int> indices;
    for (QTreeWidgetItem* l : lstChamps->selectedItems())
        indices.push_back(lstChamps->indexOfTopLevelItem(l));
    // selectedItems promises no order. Sorting makes front() the topmost row and back() the
    // lowest, so checking these two against the bounds covers all the indexes.
    std::sort(indices.begin(), indices.end());
    if (indices.empty() || indices.front() < 0 || indices.back() >= static_cast<int>(slides_->Items.size()))
        return;
    const std::string premier = slides_->Items[static_cast<size_t>(indices.front())]->TablesBDD;
    if (!plat::Messages().Question(tx::TitreSuppression, plat::Complete(tx::FmtConfirmeSuppression, {premier})))
        return;
    // Going from the last index to the first keeps the remaining ones valid. With rows 1 and 3
    // selected, 3 goes first and row 1 has not moved; the other way round, the old row 3 would
    // have become row 2.
    for (auto i = indices.rbegin(); i != indices.rend(); ++i) {
        // takeTopLevelItem hands the row back to the caller, hence the delete.
        delete lstChamps->takeTopLevelItem(*i);
        slides_->Items.erase(slides_->Items.begin() + *i);
    }
    // Selects the row that took the place of the first deleted one, or the new last row. After
    // deleting rows 1 and 3 of five, n is 3 and row 1 is selected; after deleting row 4 of five, n
    // is 4 and row 3 is selected.
    const int n = lstChamps->topLevelItemCount();
    if (n > 0)
        lstChamps->setCurrentItem(lstChamps->topLevelItem(std::min(indices.front(), n - 1)));
    lstChamps->setFocus();
}

// Writes back the zone's settings only, as the slides are already up to date in the buffer. Index
// 0 becomes anchor 1 again, and a combo with no selection (-1) gives 0.
bool TFenSlideShowTexte::ValideOk()
{
    parametres_->AncrageHorizontal = cboAncrageHorizontal->currentIndex() + 1;
    parametres_->AncrageVertical = cboAncrageVertical->currentIndex() + 1;
    parametres_->DureeMessage = Entier(edtDureeMessage);
    parametres_->DureeAnimation = Entier(edtDureeAnimation);
    return true;
}

// Runs the dialog modally and returns true when it was confirmed. A false result means the
// settings were not written, but the slides may still have changed, so a caller wanting a full
// cancel must pass a copy of them.
bool TServiceSlideTexteQt::Execute(TStrSlideTexte& slides, TParamSlideTexte& parametres)
{
    TFenSlideShowTexte d(QApplication::activeWindow(), &slides, &parametres);
    return d.exec() == plat::TDialogueBase::ResultatOk;
}
