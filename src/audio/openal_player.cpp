// placeholder until the sound player lands
