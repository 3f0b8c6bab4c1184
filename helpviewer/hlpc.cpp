// The help compiler: zanhlpc OUTPUT SOURCE... compiles the sources into the help file OUTPUT.
// Every fault is printed with its file and line, and then nothing is written.
#include <fstream>
#include <iostream>
#include <sstream>

#include "helpviewer/help_source.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: zanhlpc OUTPUT SOURCE...\n";
        return 2;
    }
    std::vector<help::SourceText> sources;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "zanhlpc: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string name = argv[i];
        name = name.substr(name.rfind('/') + 1);
        sources.push_back({name, text.str()});
    }
    help::HelpFile file;
    std::vector<std::string> errors;
    if (!help::compileHelpSource(sources, file, errors)) {
        for (const std::string& e : errors) std::cerr << "zanhlpc: " << e << "\n";
        return 1;
    }
    const std::string temporary = std::string(argv[1]) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << help::writeHelpFile(file);
        if (!out.flush()) {
            std::cerr << "zanhlpc: cannot write " << argv[1] << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[1]) != 0) {
        std::cerr << "zanhlpc: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
