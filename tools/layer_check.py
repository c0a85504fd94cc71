#!/usr/bin/env python3
"""Every #include "x/..." in src/<folder> must name a folder whose library the folder's library
links, directly or through another: lower folders never include higher ones."""
import os, re, sys
root = sys.argv[1] if len(sys.argv) > 1 else '.'
libs = {}  # lib -> deps
folder_lib = {}
for d, _, files in os.walk(os.path.join(root, 'src')):
    if 'CMakeLists.txt' not in files: continue
    text = open(os.path.join(d, 'CMakeLists.txt')).read()
    for m in re.finditer(r'rpg_library\((\w+)(.*?)\)', text, re.S):
        name, body = m.group(1), m.group(2)
        deps = re.findall(r'rpg_(\w+)', body.split('DEPS', 1)[1]) if 'DEPS' in body else []
        if '${rpg_data_deps}' in body:
            mm = re.search(r'set\(rpg_data_deps(.*?)\)', text, re.S)
            deps = re.findall(r'rpg_(\w+)', mm.group(1)) if mm else []
            for mm in re.finditer(r'list\(APPEND rpg_data_deps(.*?)\)', text, re.S):
                deps += re.findall(r'rpg_(\w+)', mm.group(1))
        libs[name] = set(deps)
        folder_lib[os.path.relpath(d, os.path.join(root, 'src'))] = name
def closure(l, seen=None):
    seen = set() if seen is None else seen
    for x in libs.get(l, ()):
        if x not in seen: seen.add(x); closure(x, seen)
    return seen
def lib_of(path):  # longest folder prefix
    best = None
    for f in folder_lib:
        if path == f or path.startswith(f + '/'):
            if best is None or len(f) > len(best): best = f
    return folder_lib.get(best)
bad = 0
for d, _, files in os.walk(os.path.join(root, 'src')):
    rel = os.path.relpath(d, os.path.join(root, 'src'))
    own = lib_of(rel)
    if own is None: continue
    allowed = closure(own) | {own}
    for fn in files:
        if not fn.endswith(('.h', '.cpp', '.inc')): continue
        for n, line in enumerate(open(os.path.join(d, fn), errors='replace'), 1):
            m = re.match(r'\s*#include "([^"]+)"', line)
            if not m: continue
            inc = m.group(1)
            if inc.startswith('proto/'): continue
            tgt = lib_of(os.path.dirname(inc))
            if tgt and tgt not in allowed:
                print(f'src/{rel}/{fn}:{n}: {own} includes {inc} ({tgt})'); bad += 1
print(f'{bad} upward includes'); sys.exit(1 if bad else 0)
