// The writer of the help file (ui/help_file.h) and the builder of its data
// kind: the topics from assets/help/topics.txt, whose lines are
//   topic CONTEXT TITLE    a topic begins (its help context and its title)
//   TEXT                   the topic's next line ("." alone: an empty line)
//   # ...                  a comment
// Every context has one topic; a title is at most 30 bytes of Shift-JIS, a
// line at most 60 (the help window's width), a topic at most 60 lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"
#include "ui/help_file.h"

std::vector<uint8_t> WriteHelpFile(const std::vector<HelpTopic>& topics);
// The topics of the source text; false with the reason when a rule is broken.
bool ParseHelpSource(const std::string& text, std::vector<HelpTopic>& topics, std::string& error);
bool BuildHelpFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);

constexpr int kHelpTitleBytes = 30, kHelpLineBytes = 60, kHelpTopicLines = 60;
