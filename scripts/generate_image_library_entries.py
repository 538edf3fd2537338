#!/usr/bin/env python3
"""Writes platform/imagelibrary/ImageLibraryEntries.cpp from the installed
FreeImage.h: one function per entry point of the image library, which calls
the library's own function, looked up on its first call.

    scripts/generate_image_library_entries.py [/usr/include/FreeImage.h]

Run it again when the image library's header changes, and commit the result.
"""
import re
import sys
from pathlib import Path

HEADER = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/include/FreeImage.h")
OUT = Path(__file__).resolve().parent.parent / "platform" / "imagelibrary" / "ImageLibraryEntries.cpp"


def without_disabled_blocks(text):
    # Drops what "#if 0" blocks hold (the distribution switches some
    # functions off that way); other conditionals are kept as they are.
    kept, depth = [], 0
    for line in text.splitlines():
        stripped = line.strip()
        if depth:
            if stripped.startswith("#if"):
                depth += 1
            elif stripped.startswith("#endif"):
                depth -= 1
            continue
        if re.match(r"#\s*if\s+0\b", stripped):
            depth = 1
            continue
        kept.append(line)
    return "\n".join(kept)


def declarations(text):
    # Every exported function is declared as
    # DLL_API <result> DLL_CALLCONV <name>(<parameters>);
    for match in re.finditer(r"^DLL_API\s+(.*?)\s*DLL_CALLCONV\s+(\w+)\s*\((.*?)\)\s*;", text, re.M | re.S):
        result, name, parameters = match.groups()
        parameters = re.sub(r"FI_DEFAULT\([^()]*\)", "", parameters)
        parameters = " ".join(parameters.split())
        yield " ".join(result.split()), name, parameters


def split_parameters(parameters):
    if parameters.strip() in ("", "void"):
        return []
    parts, depth, current = [], 0, ""
    for c in parameters:
        if c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
            continue
        depth += c == "("
        depth -= c == ")"
        current += c
    parts.append(current.strip())
    return parts


def main():
    text = without_disabled_blocks(HEADER.read_text(encoding="latin-1"))
    lines = [
        "// Written by scripts/generate_image_library_entries.py from the image",
        "// library's header; do not edit. Each entry point calls the library's own",
        "// function of the same name, looked up in the library on its first call.",
        '#include "platform/imagelibrary/ImageLibraryLookup.h"',
        "",
        "#include <FreeImage.h>",
        "",
        'extern "C" {',
    ]
    count = 0
    for result, name, parameters in declarations(text):
        if "..." in parameters or name.endswith("StdCall"):
            continue  # a variable argument list cannot be handed on; the StdCall forms are Windows'
        names = []
        for i, parameter in enumerate(split_parameters(parameters)):
            found = re.search(r"(\w+)\s*(\[[^\]]*\])?$", parameter)
            names.append(found.group(1) if found else "p%d" % i)
        call = ", ".join(names)
        body = "return " if result != "void" else ""
        lines.append("")
        lines.append("%s DLL_CALLCONV %s(%s)" % (result, name, parameters or "void"))
        lines.append("{")
        lines.append('    static const auto entry = platform::ImageLibraryEntry<decltype(&%s)>("%s");' % (name, name))
        lines.append("    %sentry(%s);" % (body, call))
        lines.append("}")
        count += 1
    lines.append("")
    lines.append('} // extern "C"')
    lines.append("")
    OUT.write_text("\n".join(lines))
    print("%d entry points written to %s" % (count, OUT))


if __name__ == "__main__":
    main()
