#pragma once
// The zone-line loader: the stored zone lines of a form become live zones with their design
// controls, on the form's design window or inside a container zone of the same form read
// before them. From then on the form is written from its zones. Each type's own keys are read as
// its descriptor in the window's zone registry says (zones/RegistreZones.h, zones/LectureZone.h).
//
// Beyond the reading of each line: a line whose type registers no reading (an unknown type word,
// none, or a type not built yet) is kept whole as a TZoneOpaque, written back unchanged at
// its place; a number that is not one (Row, Col, or on screens Left, Top, Width, Height) reads
// as the key's default and the rest of the line, form and document still load; a zone whose
// IdContainer names no container read before it stays on the form's window and keeps that
// IdContainer, so that a load and a save leave its line as it was.
class TFenetreIntegree;
class TFormulaireQRB;
class TStructureQRB;
class TtplBlocQRB;

// Loads every stored line of `formulaire` onto `fenetre` (the form's own design window), for the
// screen's block `bloc` in `document` (of which only the print-layout flag is read), with the
// zone registry the window was opened with. Shows no message of its own and does not mark the
// document modified.
void ChargeZonesFormulaire(TFenetreIntegree* fenetre, TFormulaireQRB* formulaire, TtplBlocQRB* bloc,
                           const TStructureQRB* document);
