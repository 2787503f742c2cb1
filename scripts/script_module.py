"""Loads one of the content scripts beside this file (they have no .py suffix)
as a module, so another script can use its building blocks."""
import importlib.machinery
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def load(script):
    name = script.replace("-", "_")
    loader = importlib.machinery.SourceFileLoader(name, os.path.join(HERE, script))
    spec = importlib.util.spec_from_loader(name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module
