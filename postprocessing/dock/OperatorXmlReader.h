// Reads an operator definition document (the built-in one or an add-on's)
// into plain records: one per shown operator, with its parameter elements in
// the order the parameter page shows them. No widgets are made here; the
// dock files the records and builds their pages.
#pragma once

#include "engine/pipeline/postprocessing/PPOperator.h"

#include <QString>
#include <QVector>

class QDomDocument;

// The parameter element kinds in the order a page shows their rows.
enum class EOperatorXmlKind
{
    eCOMBO,
    eGEOMETRY,
    eSLIDER,
    eLINE,
    ePOSITION,
    eSPLINE,
    eCOLOR,
};
constexpr int kOperatorXmlKinds = 7;

struct SOperatorXmlParameter
{
    EOperatorXmlKind kind = EOperatorXmlKind::eCOMBO;
    // Visible "1" and version 3 at most; a hidden element still has its
    // widgets, invisible.
    bool shown = false;
    // Translated (context "PPOperators.xml"); the unit is taken as written.
    QString name;
    QString tooltip;
    QString low;
    QString high;
    QString style;
    QString unit;
    // Sliders.
    int minimum = 0;
    int maximum = 0;
    int grating = 0;
    float defaultFraction = 0.0f;
    bool isRadius = false;
    bool hasTexture = false;
    // Line x1, y1, x2, y2; position x, y; colour r, g, b.
    float values[4] = {};
    // Position drawing style; curve preset table, preset at start and tint.
    int positionType = 0;
    int curveCategory = 0;
    int curvePreset = 0;
    int curveColor = 0;
};

struct SOperatorXmlDefinition
{
    // Kernel, id, translated name, category and the operator flags; no
    // parameters (a stack builds them from the page).
    SPPOperator record;
    // The type word as written: the key of the operator's group.
    QString typeWord;
    // In page order: by kind, each kind in document order.
    QVector<SOperatorXmlParameter> parameters;
};

struct SOperatorXmlReading
{
    QVector<SOperatorXmlDefinition> definitions;
    // Operator elements in the document, shown or not.
    int operatorsSeen = 0;
};

// The shown operators of `document` (visible "1", version 3 at most), in
// document order. An operator with more parameter elements (hidden ones
// counted) than the engine has parameter rows is refused with a log line; an
// unknown type word gives category 7 ("mask") and a log line.
SOperatorXmlReading ReadOperatorXml(const QDomDocument &document);
