// The limits every message text must keep, by the place the game shows it
// in, and the list of the messages the game needs with their places.
//
// Declared here:
//   MessageShape, RequiredMessages, ParseRequiredMessages, MeasureMessage,
//   MessageMeasure, CheckMessageLimits
//
// The list is a text of lines "FIRST[-LAST] SHAPE [ARGUMENTS] [format=LETTERS]"
// grouped under "[place]" headings, '#' starting a comment. Shapes: box
// (a message box: at most 15 lines of 76 columns), balloon (a speech
// balloon: 3 lines of 31 columns), duel (a duel balloon: 3 lines of 32
// columns), label N (one line of at most N bytes), text L C (L lines of C
// columns), long (wrapped by its window). format=LETTERS names the
// conversions, in order, of a message that is used as a format after it is
// rendered; no other message may hold a '%'. Every message renders into the
// default output buffer, so each must stay within 254 bytes with the
// longest names inserted.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/message_source.h"

struct MessageShape {
    enum Kind { Box, Balloon, Duel, Label, Text, Long } kind = Box;
    int lines = 15;
    int columns = 76;
    int bytes = 254;
    std::string format;  // the conversion letters; empty: no '%' at all
};

struct RequiredMessages {
    std::map<int, MessageShape> shapes;  // every listed number
};

bool ParseRequiredMessages(const std::string& text, RequiredMessages& list, std::string& error);

// The most a text renders to: its bytes and the columns of each line.
struct MessageMeasure {
    int bytes = 0;
    std::vector<int> lineColumns{0};
};
// Calls are measured into the caller's text, through the messages given;
// each branch of a block is measured as a path of its own, and the measure
// is the most of any path.
MessageMeasure MeasureMessage(const MessageCode& code, const std::map<int, MessageCode>& all);

// False with the reason when the text breaks a limit of its shape.
bool CheckMessageLimits(const MessageCode& code, const MessageShape& shape, const std::map<int, MessageCode>& all,
                        std::string& error);
